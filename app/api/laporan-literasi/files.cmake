target_sources(velmora_app PRIVATE
    api/laporan-literasi/data/get_ringkasan_anggota.cpp
    api/laporan-literasi/data/get_ringkasan_anggota.h
    api/laporan-literasi/data/get_statistik_durasi.cpp
    api/laporan-literasi/data/get_statistik_durasi.h
    api/laporan-literasi/data/get_statistik_kategori.cpp
    api/laporan-literasi/data/get_statistik_kategori.h
    api/laporan-literasi/data/post_laporan_literasi.cpp
    api/laporan-literasi/data/post_laporan_literasi.h
    api/laporan-literasi/model/model_ringkasan_anggota.h
    api/laporan-literasi/model/model_statistik_durasi.h
    api/laporan-literasi/model/model_statistik_kategori.h
)

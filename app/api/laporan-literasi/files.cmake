target_sources(velmora_app PRIVATE
    api/laporan-literasi/model/model_ringkasan_anggota.h
    api/laporan-literasi/model/model_statistik_durasi.h
    api/laporan-literasi/model/model_statistik_kategori.h
)

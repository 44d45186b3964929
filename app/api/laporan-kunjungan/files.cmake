target_sources(velmora_app PRIVATE
    api/laporan-kunjungan/data/catat_kunjungan.cpp
    api/laporan-kunjungan/data/catat_kunjungan.h
)

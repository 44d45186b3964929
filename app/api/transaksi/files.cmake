target_sources(velmora_app PRIVATE
    api/transaksi/data/pinjam_create_one.cpp
    api/transaksi/data/pinjam_create_one.h
    api/transaksi/data/pinjam_my_history.cpp
    api/transaksi/data/pinjam_my_history.h
    api/transaksi/data/sewa_create_one.cpp
    api/transaksi/data/sewa_create_one.h
    api/transaksi/data/sewa_my_history.cpp
    api/transaksi/data/sewa_my_history.h
    api/transaksi/model/model_pinjam.h
    api/transaksi/model/model_sewa.h
)

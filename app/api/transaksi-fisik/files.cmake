target_sources(velmora_app PRIVATE
    api/transaksi-fisik/data/transaksi_fisik_my_history.cpp
    api/transaksi-fisik/data/transaksi_fisik_my_history.h
    api/transaksi-fisik/model/model_transaksi_fisik.cpp
    api/transaksi-fisik/model/model_transaksi_fisik.h
)

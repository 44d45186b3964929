target_sources(velmora_app PRIVATE
    api/transaksi-fisik/model/model_transaksi_fisik.cpp
    api/transaksi-fisik/model/model_transaksi_fisik.h
)

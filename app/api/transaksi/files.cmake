target_sources(velmora_app PRIVATE
    api/transaksi/model/model_pinjam.h
    api/transaksi/model/model_sewa.h
)

target_sources(velmora_app PRIVATE
    api/user/data/hapus_akun.cpp
    api/user/data/hapus_akun.h
)

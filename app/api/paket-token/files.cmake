target_sources(velmora_app PRIVATE
    api/paket-token/data/get_paket_token.cpp
    api/paket-token/data/get_paket_token.h
    api/paket-token/model/model_paket_token.h
)

target_sources(velmora_app PRIVATE
    api/paket-token/model/model_paket_token.h
)

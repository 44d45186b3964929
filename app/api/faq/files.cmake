target_sources(velmora_app PRIVATE
    api/faq/model/model_faq.h
)

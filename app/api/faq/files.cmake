target_sources(velmora_app PRIVATE
    api/faq/data/get_faq.cpp
    api/faq/data/get_faq.h
    api/faq/model/model_faq.h
)

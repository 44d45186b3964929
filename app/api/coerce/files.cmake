target_sources(velmora_app PRIVATE
    api/coerce/display_defaults.cpp
    api/coerce/display_defaults.h
    api/coerce/lenient_date.h
    api/coerce/to_num.cpp
    api/coerce/to_num.h
)

target_sources(velmora_app PRIVATE
    api/json/as_int.cpp
    api/json/as_int.h
    api/json/wire_codec.h
    api/json/wire_date_time.cpp
    api/json/wire_date_time.h
    api/json/wire_fields.h
    api/json/wire_json.cpp
    api/json/wire_json.h
    api/json/wire_result.h
    api/json/wire_variant.cpp
    api/json/wire_variant.h
)

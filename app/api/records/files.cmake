target_sources(velmora_app PRIVATE
    api/records/asset_records.h
    api/records/catalogue_records.h
    api/records/member_records.h
    api/records/page_record.h
)

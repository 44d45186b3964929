target_sources(velmora_app PRIVATE
    sql/buku_sqlite.cpp sql/buku_sqlite.h
    sql/database_salvage.cpp sql/database_salvage.h
    sql/model_buku_sql.cpp sql/model_buku_sql.h
    sql/model_stared_pages_sql.cpp sql/model_stared_pages_sql.h
    sql/sql_constants.h
    sql/sql_helper.cpp sql/sql_helper.h
    sql/sql_param.h
    sql/sqlite_column.cpp sql/sqlite_column.h
)

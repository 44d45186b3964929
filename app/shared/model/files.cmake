# Typed list models: lists of records handed to QML views.
target_sources(velmora_app PRIVATE
    shared/model/record_list_model.h shared/model/record_list_model.cpp
    shared/model/book_list_model.h shared/model/book_list_model.cpp
    shared/model/grid_book.h
    shared/model/book_row_model.h shared/model/book_row_model.cpp
)

target_sources(velmora_app PRIVATE
    storage/book_cipher.cpp storage/book_cipher.h
    storage/book_format.cpp storage/book_format.h
    storage/book_id.cpp storage/book_id.h
    storage/book_key_provider.cpp storage/book_key_provider.h
    storage/chunk_pool.cpp storage/chunk_pool.h
    storage/piece_stream.cpp storage/piece_stream.h
    storage/encrypted_book_store.cpp storage/encrypted_book_store.h
    storage/offline_storage.cpp storage/offline_storage.h
    storage/sealed_file.cpp storage/sealed_file.h
    storage/storage_errors.cpp storage/storage_errors.h
    storage/stored_copy.cpp storage/stored_copy.h
)
target_sources(velmora_app PRIVATE
    storage/book_file_service.cpp storage/book_file_service.h
    storage/book_load_exception.h
)

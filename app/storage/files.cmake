target_sources(velmora_app PRIVATE
    storage/book_cipher.cpp storage/book_cipher.h
    storage/book_format.cpp storage/book_format.h
    storage/byte_stream.cpp storage/byte_stream.h
    storage/storage_errors.cpp storage/storage_errors.h
    storage/worker.h
)

# The member's collection, shared by the book page, the readers and the shelves.
target_sources(velmora_app PRIVATE
    shared/collection/collection_controller.cpp shared/collection/collection_controller.h
)

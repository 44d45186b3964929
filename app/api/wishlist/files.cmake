target_sources(velmora_app PRIVATE
    api/wishlist/data/wishlist_create_one.cpp
    api/wishlist/data/wishlist_create_one.h
    api/wishlist/data/wishlist_delete_one.cpp
    api/wishlist/data/wishlist_delete_one.h
    api/wishlist/data/wishlist_get_all.cpp
    api/wishlist/data/wishlist_get_all.h
    api/wishlist/model/model_wishlist_all.h
)

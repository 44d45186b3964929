target_sources(velmora_app PRIVATE
    api/wishlist/model/model_wishlist_all.h
)

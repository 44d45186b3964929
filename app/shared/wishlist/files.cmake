# The member's wishlist, shared by the wishlist screen and every wishlist button.
target_sources(velmora_app PRIVATE
    shared/wishlist/wishlist_controller.h
    shared/wishlist/wishlist_controller.cpp
    shared/wishlist/wishlist_toggle.h
    shared/wishlist/wishlist_toggle.cpp
)

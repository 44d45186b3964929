target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/wishlist/controller/wishlist_controller.h
    presentation/wishlist/controller/wishlist_controller.cpp
)
target_sources(velmora_app PRIVATE
    presentation/wishlist/binding/wishlist_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/wishlist/WishlistPage.qml
    presentation/wishlist/widgets/WishlistHapusDialog.qml
)
# The logic of the shared wishlist button (shared/widget/WishlistButton.qml): it drives this
# screen's app-wide controller, so it lives beside it.
target_sources(velmora_app PRIVATE
    presentation/wishlist/controller/wishlist_toggle.h
    presentation/wishlist/controller/wishlist_toggle.cpp
)

target_sources(velmora_app PRIVATE
    presentation/wishlist/binding/wishlist_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/wishlist/WishlistPage.qml
    presentation/wishlist/widgets/WishlistHapusDialog.qml
)

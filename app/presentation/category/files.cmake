target_sources(velmora_app PRIVATE
    presentation/category/binding/category_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/category/CategoryPage.qml)

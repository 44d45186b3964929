target_sources(velmora_app PRIVATE
    presentation/search/binding/search_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/search/SearchPage.qml)

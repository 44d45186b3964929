target_sources(velmora_app PRIVATE
    presentation/about_library/binding/about_library_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/about_library/AboutLibraryPage.qml)

target_sources(velmora_app PRIVATE
    presentation/auth_library/binding/auth_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/auth_library/AuthLibraryPage.qml)

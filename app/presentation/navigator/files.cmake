target_sources(velmora_app PRIVATE
    presentation/navigator/binding/navigator_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/navigator/NavigatorPage.qml)

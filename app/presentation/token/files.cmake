target_sources(velmora_app PRIVATE
    presentation/token/binding/token_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/token/TokenPage.qml)

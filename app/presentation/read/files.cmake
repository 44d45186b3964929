target_sources(velmora_app PRIVATE
    presentation/read/binding/read_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/read/ReadPage.qml)

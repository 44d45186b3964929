target_sources(velmora_app PRIVATE
    presentation/offline_read/binding/offline_read_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/offline_read/OfflineReadPage.qml)

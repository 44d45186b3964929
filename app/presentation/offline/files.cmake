target_sources(velmora_app PRIVATE
    presentation/offline/binding/offline_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/offline/OfflinePage.qml)

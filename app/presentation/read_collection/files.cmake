target_sources(velmora_app PRIVATE
    presentation/read_collection/binding/read_collection_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/read_collection/ReadCollectionPage.qml)

target_sources(velmora_app PRIVATE
    presentation/peminat/binding/peminat_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/peminat/PeminatPage.qml)

target_sources(velmora_app PRIVATE
    presentation/kategori_minat/binding/kategori_minat_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/kategori_minat/KategoriMinatPage.qml)

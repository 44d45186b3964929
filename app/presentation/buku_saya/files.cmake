target_sources(velmora_app PRIVATE
    presentation/buku_saya/binding/buku_saya_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/buku_saya/BukuSayaPage.qml)

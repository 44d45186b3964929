target_sources(velmora_app PRIVATE
    presentation/auth_cari_kode/binding/auth_cari_kode_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/auth_cari_kode/AuthCariKodePage.qml)

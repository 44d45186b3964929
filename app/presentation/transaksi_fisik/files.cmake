target_sources(velmora_app PRIVATE
    presentation/transaksi_fisik/binding/transaksi_fisik_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/transaksi_fisik/TransaksiFisikPage.qml)

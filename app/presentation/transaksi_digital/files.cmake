target_sources(velmora_app PRIVATE
    presentation/transaksi_digital/binding/transaksi_digital_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/transaksi_digital/TransaksiDigitalPage.qml)

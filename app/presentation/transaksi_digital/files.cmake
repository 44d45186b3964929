target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/transaksi_digital/binding/transaksi_digital_binding.h
    presentation/transaksi_digital/binding/transaksi_digital_binding.cpp
    presentation/transaksi_digital/controller/riwayat_digital.h
    presentation/transaksi_digital/controller/riwayat_digital.cpp
    presentation/transaksi_digital/controller/transaksi_digital_controller.h
    presentation/transaksi_digital/controller/transaksi_digital_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES presentation/transaksi_digital/TransaksiDigitalPage.qml)

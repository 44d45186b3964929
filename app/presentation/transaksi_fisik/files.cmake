target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/transaksi_fisik/binding/transaksi_fisik_binding.h
    presentation/transaksi_fisik/binding/transaksi_fisik_binding.cpp
    presentation/transaksi_fisik/controller/riwayat_fisik.h
    presentation/transaksi_fisik/controller/riwayat_fisik.cpp
    presentation/transaksi_fisik/controller/transaksi_fisik_controller.h
    presentation/transaksi_fisik/controller/transaksi_fisik_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/transaksi_fisik/TransaksiFisikPage.qml
    presentation/transaksi_fisik/widgets/StatusChip.qml
)

target_sources(velmora_app PRIVATE
    shared/riwayat/riwayat_kartu.h
    shared/riwayat/riwayat_rules.cpp shared/riwayat/riwayat_rules.h
    shared/riwayat/riwayat_tab.cpp shared/riwayat/riwayat_tab.h
)
qt_target_qml_sources(velmora_app QML_FILES
    shared/riwayat/DateRangePicker.qml
    shared/riwayat/DateRangePill.qml
    shared/riwayat/RiwayatCard.qml
    shared/riwayat/RiwayatList.qml
    shared/riwayat/RiwayatTabPane.qml
    shared/riwayat/StatusBadge.qml
)

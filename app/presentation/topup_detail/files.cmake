qt_target_qml_sources(velmora_app QML_FILES
    presentation/topup_detail/TopupDetailPage.qml
    presentation/topup_detail/widgets/ReceiptCard.qml
    presentation/topup_detail/widgets/QrisView.qml
    presentation/topup_detail/widgets/VaView.qml
)

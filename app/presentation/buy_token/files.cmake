target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/buy_token/binding/buy_token_binding.h
    presentation/buy_token/binding/buy_token_binding.cpp
    presentation/buy_token/controller/paket_kartu.h
    presentation/buy_token/controller/buy_token_controller.h
    presentation/buy_token/controller/buy_token_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/buy_token/BuyTokenPage.qml
    presentation/buy_token/widgets/MethodSheet.qml
    presentation/buy_token/widgets/PaketCard.qml
)
# The order after the purchase ("/topup-detail"), a second page over the purchase's controller.
qt_target_qml_sources(velmora_app QML_FILES
    presentation/buy_token/TopupDetailPage.qml
    presentation/buy_token/widgets/ReceiptCard.qml
    presentation/buy_token/widgets/QrisView.qml
    presentation/buy_token/widgets/VaView.qml
)

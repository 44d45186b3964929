target_sources(velmora_app PRIVATE
    presentation/buy_token/binding/buy_token_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/buy_token/BuyTokenPage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/token/binding/token_binding.h
    presentation/token/binding/token_binding.cpp
    presentation/token/controller/sumber_voucher.h
    presentation/token/controller/token_controller.h
    presentation/token/controller/token_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/token/TokenPage.qml
    presentation/token/widgets/TokenInfoSheet.qml
    presentation/token/widgets/TokenInfoCard.qml
)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/auth_register/controller/password_rules.h
    presentation/auth_register/controller/password_rules.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/auth_register/AuthRegisterPage.qml
    presentation/auth_register/widgets/AuthRegisterForm.qml
    presentation/auth_register/widgets/AuthRegisterSuksesDialog.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/auth_user/binding/auth_user_binding.h
    presentation/auth_user/controller/auth_user_controller.h
    presentation/auth_user/controller/auth_user_controller.cpp
    presentation/auth_user/controller/auth_user_register.cpp
    presentation/auth_user/controller/password_rules.h
    presentation/auth_user/controller/password_rules.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/auth_user/AuthUserPage.qml
    presentation/auth_user/widgets/LibraryIdentity.qml
    presentation/auth_user/widgets/AuthLoginForm.qml
    presentation/auth_user/widgets/AuthForgotForm.qml
    presentation/auth_user/widgets/EyeIcon.qml)
# The registration ("/auth-register"), a second page over the sign-in's controller.
qt_target_qml_sources(velmora_app QML_FILES
    presentation/auth_user/AuthRegisterPage.qml
    presentation/auth_user/widgets/AuthRegisterForm.qml
    presentation/auth_user/widgets/AuthRegisterSuksesDialog.qml)

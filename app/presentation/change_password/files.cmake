target_sources(velmora_app PRIVATE
    presentation/change_password/binding/change_password_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/change_password/ChangePasswordPage.qml)

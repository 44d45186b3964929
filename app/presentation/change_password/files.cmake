target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/change_password/binding/change_password_binding.h
    presentation/change_password/controller/change_password_controller.h
    presentation/change_password/controller/change_password_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES presentation/change_password/ChangePasswordPage.qml)

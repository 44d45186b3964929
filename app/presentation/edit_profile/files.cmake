target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/edit_profile/binding/edit_profile_binding.h
    presentation/edit_profile/controller/edit_profile_controller.h
    presentation/edit_profile/controller/edit_profile_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES presentation/edit_profile/EditProfilePage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/profile/binding/profile_binding.h
    presentation/profile/controller/profile_controller.h
    presentation/profile/controller/profile_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/profile/ProfilePage.qml
    presentation/profile/widgets/ProfileHeader.qml
    presentation/profile/widgets/ProfileAkademik.qml
    presentation/profile/widgets/ProfileSettings.qml
    presentation/profile/widgets/SettingCard.qml
    presentation/profile/widgets/ProfileFotoPickerDialog.qml
    presentation/profile/widgets/ProfileLogoutDialog.qml)

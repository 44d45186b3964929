target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/auth_library/binding/auth_binding.h
    presentation/auth_library/binding/auth_binding.cpp
    presentation/auth_library/controller/auth_library_controller.h
    presentation/auth_library/controller/auth_library_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/auth_library/AuthLibraryPage.qml
    presentation/auth_library/widgets/AuthBrandHeader.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/about_library/binding/about_library_binding.h
    presentation/about_library/controller/about_library_controller.h
    presentation/about_library/controller/about_library_controller.cpp
    presentation/about_library/controller/public_document.h
    presentation/about_library/controller/public_document.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/about_library/AboutLibraryPage.qml
    presentation/about_library/widgets/TataTertibPdfPage.qml)

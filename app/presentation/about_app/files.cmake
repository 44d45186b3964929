target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/about_app/controller/about_app_links.h
    presentation/about_app/controller/about_app_links.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/about_app/AboutAppPage.qml
    presentation/about_app/widgets/AboutAppFooter.qml)

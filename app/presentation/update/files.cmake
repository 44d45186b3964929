target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/update/controller/update_actions.h
    presentation/update/controller/update_actions.cpp)
qt_target_qml_sources(velmora_app QML_FILES presentation/update/UpdatePage.qml)

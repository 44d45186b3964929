target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/highlight/controller/highlight_reload.h
    presentation/highlight/controller/highlight_reload.cpp
)
qt_target_qml_sources(velmora_app QML_FILES presentation/highlight/HighlightPage.qml)

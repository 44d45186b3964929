target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/offline_read/binding/offline_read_binding.h
    presentation/offline_read/binding/offline_read_binding.cpp
    presentation/offline_read/controller/offline_read_controller.h
    presentation/offline_read/controller/offline_read_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES presentation/offline_read/OfflineReadPage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/read_collection/binding/read_collection_binding.h
    presentation/read_collection/binding/read_collection_binding.cpp
    presentation/read_collection/controller/read_collection_controller.h
    presentation/read_collection/controller/read_collection_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES presentation/read_collection/ReadCollectionPage.qml)

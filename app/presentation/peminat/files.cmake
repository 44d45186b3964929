target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/peminat/binding/peminat_binding.h
    presentation/peminat/controller/peminat_controller.h
    presentation/peminat/controller/peminat_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES presentation/peminat/PeminatPage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/category/binding/category_binding.h
    presentation/category/controller/category_controller.h
    presentation/category/controller/category_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES presentation/category/CategoryPage.qml)

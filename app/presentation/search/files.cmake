target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/search/binding/search_binding.h
    presentation/search/controller/search_page_controller.h
    presentation/search/controller/search_page_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/search/SearchPage.qml
    presentation/search/widgets/SearchJelajahi.qml
    presentation/search/widgets/KategoriSampul.qml
)

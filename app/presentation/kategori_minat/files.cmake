target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/kategori_minat/binding/kategori_minat_binding.h
    presentation/kategori_minat/controller/kategori_minat_controller.h
    presentation/kategori_minat/controller/kategori_minat_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES presentation/kategori_minat/KategoriMinatPage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/buku_saya/binding/buku_saya_binding.h
    presentation/buku_saya/controller/buku_saya_controller.h
    presentation/buku_saya/controller/buku_saya_controller.cpp
    presentation/buku_saya/controller/shelf_cover.h
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/buku_saya/BukuSayaPage.qml
    presentation/buku_saya/widgets/BukuSayaShelf.qml
)

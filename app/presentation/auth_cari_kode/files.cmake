target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/auth_cari_kode/binding/auth_cari_kode_binding.h
    presentation/auth_cari_kode/binding/auth_cari_kode_binding.cpp
    presentation/auth_cari_kode/controller/auth_cari_kode_controller.h
    presentation/auth_cari_kode/controller/auth_cari_kode_controller.cpp
    presentation/auth_cari_kode/controller/saring_perguruan_tinggi.h
    presentation/auth_cari_kode/controller/saring_perguruan_tinggi.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/auth_cari_kode/AuthCariKodePage.qml
    presentation/auth_cari_kode/widgets/CariKodePesan.qml
    presentation/auth_cari_kode/widgets/BarisPerguruanTinggi.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/hapus_akun/binding/hapus_akun_binding.h
    presentation/hapus_akun/controller/hapus_akun_controller.h
    presentation/hapus_akun/controller/hapus_akun_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES presentation/hapus_akun/HapusAkunPage.qml)

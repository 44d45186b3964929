target_sources(velmora_app PRIVATE
    shared/profil_akademik/profil_akademik_input.h
    shared/profil_akademik/profil_akademik_input.cpp)
target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_sources(velmora_app PRIVATE
    shared/profil_akademik/profil_akademik_form_state.h
    shared/profil_akademik/profil_akademik_form_state.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    shared/profil_akademik/ProfilAkademikFields.qml
    shared/profil_akademik/TanggalLahirRow.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/statistik/binding/statistik_binding.h
    presentation/statistik/binding/statistik_binding.cpp
    presentation/statistik/controller/statistik_rules.h
    presentation/statistik/controller/statistik_rules.cpp
    presentation/statistik/controller/statistik_controller.h
    presentation/statistik/controller/statistik_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/statistik/StatistikPage.qml
    presentation/statistik/widgets/KategoriDonut.qml
    presentation/statistik/widgets/DurasiBarChart.qml
)

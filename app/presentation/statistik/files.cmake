target_sources(velmora_app PRIVATE
    presentation/statistik/binding/statistik_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/statistik/StatistikPage.qml)

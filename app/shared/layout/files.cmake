target_sources(velmora_app PRIVATE
    shared/layout/responsive_helper.cpp shared/layout/responsive_helper.h
    shared/layout/window_size.cpp shared/layout/window_size.h
)
qt_target_qml_sources(velmora_app QML_FILES shared/layout/ContentFrame.qml)

target_sources(velmora_app PRIVATE
    theme/app_colors.cpp theme/app_colors.h
    theme/app_theme.cpp theme/app_theme.h
    theme/color_helpers.cpp theme/color_helpers.h
    theme/theme_controller.cpp theme/theme_controller.h
)
set_source_files_properties(theme/Dimens.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
qt_target_qml_sources(velmora_app QML_FILES theme/ThemeToggle.qml theme/Dimens.qml)

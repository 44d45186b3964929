target_sources(velmora_app PRIVATE
    theme/app_colors.cpp theme/app_colors.h
    theme/app_theme.cpp theme/app_theme.h
    theme/color_helpers.cpp theme/color_helpers.h
    theme/theme_controller.cpp theme/theme_controller.h
)
qt_target_qml_sources(velmora_app QML_FILES theme/ThemeToggle.qml)

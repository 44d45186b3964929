target_sources(velmora_app PRIVATE
    presentation/splash/binding/splash_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/splash/SplashPage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/splash/binding/splash_binding.h
    presentation/splash/binding/splash_binding.cpp
    presentation/splash/controller/splash_controller.h
    presentation/splash/controller/splash_controller.cpp
    presentation/splash/controller/validation_with_timeout.h
    presentation/splash/controller/validation_with_timeout.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/splash/SplashPage.qml
    presentation/splash/widgets/SplashErrorDialog.qml)

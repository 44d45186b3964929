target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/navigator/binding/navigator_binding.h
    presentation/navigator/controller/navigator_controller.h
    presentation/navigator/controller/navigator_controller.cpp
    presentation/navigator/controller/tab_controller.h
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/navigator/NavigatorPage.qml
    presentation/navigator/widgets/NavRail.qml
    presentation/navigator/widgets/BottomTabBar.qml
    presentation/navigator/widgets/LazyTabStack.qml
)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/index/controller/index_controller.h
    presentation/index/controller/index_controller.cpp
)
target_sources(velmora_app PRIVATE
    presentation/index/binding/index_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/index/IndexPage.qml
    presentation/index/widgets/IndexGreeting.qml
    presentation/index/widgets/IndexBanner.qml
    presentation/index/widgets/LargeBanner.qml
)
# The home's promotions in full ("/highlight"), a second page over the home's controller.
qt_target_qml_sources(velmora_app QML_FILES presentation/index/HighlightPage.qml)

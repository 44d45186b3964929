target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/read/binding/read_binding.h presentation/read/binding/read_binding.cpp
    presentation/read/controller/read_controller.h presentation/read/controller/read_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/read/ReadPage.qml
    presentation/read/widgets/ReadAppBar.qml
    presentation/read/widgets/ReadBottomBar.qml
    presentation/read/widgets/ReadGoToPage.qml
    presentation/read/widgets/ReadReviewDialog.qml
)

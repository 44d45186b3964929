target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/offline/binding/offline_binding.h presentation/offline/binding/offline_binding.cpp
    presentation/offline/controller/offline_book_row.h
    presentation/offline/controller/offline_book_row.cpp
    presentation/offline/controller/offline_page_controller.h
    presentation/offline/controller/offline_page_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/offline/OfflinePage.qml
    presentation/offline/widgets/OfflineBookCard.qml
    presentation/offline/widgets/OfflineCover.qml
    presentation/offline/widgets/OfflineReadDialog.qml
    presentation/offline/widgets/OfflineStatusLabel.qml
)

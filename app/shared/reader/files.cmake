# The one reader base the online, collection and offline readers derive from, with its timers,
# the book details and the review dialog's state.
target_sources(velmora_app PRIVATE
    shared/reader/reader_clock.h
    shared/reader/reader_book.cpp shared/reader/reader_book.h
    shared/reader/reader_route.h
    shared/reader/reader_mode.h
    shared/reader/book_detail.h
    shared/reader/reader_services.h
    shared/reader/reading_time_tracker.cpp shared/reader/reading_time_tracker.h
    shared/reader/progress_saver.cpp shared/reader/progress_saver.h
    shared/reader/reader_controller_base.cpp shared/reader/reader_controller_base.h
    shared/reader/reader_local_row.cpp
    shared/reader/review_state.cpp shared/reader/review_state.h
    shared/reader/capture_guard_scope.cpp shared/reader/capture_guard_scope.h
    shared/reader/reader_services_registry.cpp shared/reader/reader_services_registry.h
)
qt_target_qml_sources(velmora_app QML_FILES
    shared/reader/SearchToolbar.qml
    shared/reader/KeyAction.qml
    shared/reader/PdfZoomActions.qml
    shared/reader/ReaderActions.qml
    shared/reader/ReaderBarAction.qml
    shared/reader/ReaderShortcuts.qml
    shared/reader/ReaderPageArea.qml
    shared/reader/StarredPagesSheet.qml
    shared/reader/BookDetailsSheet.qml
    shared/reader/ReaderBookHeader.qml
    shared/reader/ReaderBarFrame.qml
    shared/reader/ReaderStarBar.qml
    shared/reader/ReaderMenuAppBar.qml
    shared/reader/ReaderBody.qml
)

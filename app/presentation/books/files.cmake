target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/books/binding/books_binding.h
    presentation/books/controller/books_controller.h
    presentation/books/controller/books_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/books/BooksPage.qml
    presentation/books/widgets/BooksCategoryFilter.qml
)

target_sources(velmora_app PRIVATE
    presentation/books/binding/books_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/books/BooksPage.qml)

target_sources(velmora_app PRIVATE
    presentation/book/binding/book_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/book/BookPage.qml)

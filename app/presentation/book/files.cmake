target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller
    ${CMAKE_CURRENT_LIST_DIR}/binding)
target_sources(velmora_app PRIVATE
    presentation/book/binding/book_binding.h presentation/book/binding/book_binding.cpp
    presentation/book/controller/book_controller.h presentation/book/controller/book_controller.cpp
    presentation/book/controller/book_facts.h presentation/book/controller/book_facts.cpp
    presentation/book/controller/keterangan_pinjam.h
    presentation/book/controller/keterangan_pinjam.cpp
)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/book/BookPage.qml
    presentation/book/widgets/BookPageCover.qml
    presentation/book/widgets/BookDetail.qml
    presentation/book/widgets/ReadMoreText.qml
    presentation/book/widgets/BookButtons.qml
    presentation/book/widgets/BookAbout.qml
    presentation/book/widgets/OptionsCard.qml
    presentation/book/widgets/BookReadOptions.qml
)

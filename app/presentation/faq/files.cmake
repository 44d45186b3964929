target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/faq/binding/faq_binding.h
    presentation/faq/controller/faq_controller.h
    presentation/faq/controller/faq_controller.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    presentation/faq/FAQPage.qml
    presentation/faq/widgets/FAQCard.qml)

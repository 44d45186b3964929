target_sources(velmora_app PRIVATE
    presentation/faq/binding/faq_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/faq/FAQPage.qml)

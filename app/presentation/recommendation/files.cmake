target_sources(velmora_app PRIVATE
    presentation/recommendation/binding/recommendation_binding.h
)
qt_target_qml_sources(velmora_app QML_FILES presentation/recommendation/RecommendationPage.qml)

target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/recommendation/binding/recommendation_binding.h
    presentation/recommendation/controller/recommendation_controller.h
    presentation/recommendation/controller/recommendation_controller.cpp
)
qt_target_qml_sources(velmora_app QML_FILES presentation/recommendation/RecommendationPage.qml)

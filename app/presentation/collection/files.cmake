target_include_directories(velmora_app PRIVATE ${CMAKE_CURRENT_LIST_DIR}/controller)
target_sources(velmora_app PRIVATE
    presentation/collection/controller/collection_controller.h
    presentation/collection/controller/collection_controller.cpp)

# Every file under assets/ is shipped at "qrc:/Velmora/assets/<path>".
file(GLOB_RECURSE velmora_assets RELATIVE ${CMAKE_CURRENT_LIST_DIR}/.. CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.svg ${CMAKE_CURRENT_LIST_DIR}/*.png ${CMAKE_CURRENT_LIST_DIR}/*.jpg
    ${CMAKE_CURRENT_LIST_DIR}/*.ttf ${CMAKE_CURRENT_LIST_DIR}/*.pdf)
qt_target_qml_sources(velmora_app RESOURCES ${velmora_assets})

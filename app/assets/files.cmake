# Every file under assets/ is shipped at "qrc:/assets/<path>" (found by glob: just add files).
file(GLOB_RECURSE velmora_assets RELATIVE ${CMAKE_CURRENT_LIST_DIR}/.. CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.svg ${CMAKE_CURRENT_LIST_DIR}/*.png ${CMAKE_CURRENT_LIST_DIR}/*.jpg
    ${CMAKE_CURRENT_LIST_DIR}/*.ttf ${CMAKE_CURRENT_LIST_DIR}/*.otf ${CMAKE_CURRENT_LIST_DIR}/*.pdf)
qt_add_resources(velmora_app "velmora_assets" PREFIX "/" FILES ${velmora_assets})

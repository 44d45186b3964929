# The PDF page view every reader and the rules document use: a document from bytes in memory,
# off-thread rendering into a bounded cache, an incremental text search and one controller.
target_sources(velmora_app PRIVATE
    shared/pdf/pdf_document.cpp shared/pdf/pdf_document.h
    shared/pdf/pdf_page_cache.cpp shared/pdf/pdf_page_cache.h
    shared/pdf/pdf_renderer.cpp shared/pdf/pdf_renderer.h
    shared/pdf/pdf_search_result.cpp shared/pdf/pdf_search_result.h
    shared/pdf/pdf_viewer_controller.cpp shared/pdf/pdf_viewer_controller.h
    shared/pdf/pdf_page_view.cpp shared/pdf/pdf_page_view.h
)

# The catalogue paging helper of every list that grows as the member scrolls.
target_sources(velmora_app PRIVATE
    shared/paging/catalogue_pager.h shared/paging/catalogue_pager.cpp
    shared/paging/open_book.h shared/paging/open_book.cpp
    shared/paging/price_sort.h shared/paging/price_sort.cpp
)

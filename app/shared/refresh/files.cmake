# The refresh requests that cross screens, wired by the composition root.
target_sources(velmora_app PRIVATE
    shared/refresh/shelves_refresh.h shared/refresh/shelves_refresh.cpp
    shared/refresh/offline_list_refresh.h shared/refresh/offline_list_refresh.cpp
)

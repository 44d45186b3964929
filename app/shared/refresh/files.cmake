# The refresh requests that cross screens, wired by the composition root.
target_sources(velmora_app PRIVATE
    shared/refresh/shelves_refresh.h shared/refresh/shelves_refresh.cpp
)

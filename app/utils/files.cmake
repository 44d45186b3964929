target_sources(velmora_app PRIVATE
    utils/detached_task.h
)

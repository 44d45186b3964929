target_sources(velmora_app PRIVATE
    platform/method_channel.cpp platform/method_channel.h
    platform/screen_guard.cpp platform/screen_guard.h
)

# The image road of covers, banners and logos: public assets, disk cache, display-size decoding.
target_sources(velmora_app PRIVATE
    shared/image/public_image_provider.h shared/image/public_image_provider.cpp
)
qt_target_qml_sources(velmora_app QML_FILES shared/image/NetworkImage.qml)

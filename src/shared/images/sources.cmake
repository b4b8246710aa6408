# ZvImage and what stands between it and the image cache: the picture requests, the decoder at the
# size shown, the effects and the image provider.
zelvo_add_sources(zelvo_app
  SOURCES
    image_provider.cpp
    image_provider.h
    picture_decoder.cpp
    picture_decoder.h
    picture_effects.cpp
    picture_effects.h
    picture_request.cpp
    picture_request.h
    zv_image_cache.cpp
    zv_image_cache.h
    zv_picture_gate.cpp
    zv_picture_gate.h
  QML
    qml/ZvImage.qml)

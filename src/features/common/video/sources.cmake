# Playback: the video part: the video view over an engine and the picture's rectangle per fit.
# QML type VideoView in header video_view.h, bound with property engine (also fit, aspectRatio).
zelvo_add_sources(zelvo_app
  SOURCES
    video_context_handover.cpp
    video_context_handover.h
    video_fit.cpp
    video_fit.h
    video_frame_signal.cpp
    video_frame_signal.h
    video_framebuffer.cpp
    video_framebuffer.h
    video_render_context.cpp
    video_render_context.h
    video_software_surface.cpp
    video_software_surface.h
    video_view.cpp
    video_view.h
    video_window_redraw.cpp
    video_window_redraw.h
    video_window_surface.cpp
    video_window_surface.h)
# QQuickFramebufferObject draws into QOpenGLFramebufferObjects.
find_package(Qt6 REQUIRED COMPONENTS OpenGL)
target_link_libraries(zelvo_app PRIVATE Qt6::OpenGL)

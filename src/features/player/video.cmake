# Playback: the video part: the video view over an engine and the picture's rectangle per fit.
# QML type VideoView in header video_view.h, bound with property engine (also fit, aspectRatio).
set(zelvo_player_video_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_player_video_dir}/video_context_handover.cpp"
  "${zelvo_player_video_dir}/video_context_handover.h"
  "${zelvo_player_video_dir}/video_fit.cpp"
  "${zelvo_player_video_dir}/video_fit.h"
  "${zelvo_player_video_dir}/video_frame_signal.cpp"
  "${zelvo_player_video_dir}/video_frame_signal.h"
  "${zelvo_player_video_dir}/video_framebuffer.cpp"
  "${zelvo_player_video_dir}/video_framebuffer.h"
  "${zelvo_player_video_dir}/video_render_context.cpp"
  "${zelvo_player_video_dir}/video_render_context.h"
  "${zelvo_player_video_dir}/video_software_surface.cpp"
  "${zelvo_player_video_dir}/video_software_surface.h"
  "${zelvo_player_video_dir}/video_view.cpp"
  "${zelvo_player_video_dir}/video_view.h"
  "${zelvo_player_video_dir}/video_window_surface.cpp"
  "${zelvo_player_video_dir}/video_window_surface.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_player_video_dir}")
# QQuickFramebufferObject draws into QOpenGLFramebufferObjects.
find_package(Qt6 REQUIRED COMPONENTS OpenGL)
target_link_libraries(zelvo_app PRIVATE Qt6::OpenGL)

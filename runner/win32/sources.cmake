# The Windows layer of the runner, free of Qt: shared by the Windows program and the tests that run
# it through wine (tests/win32). Link it with shcore, dwmapi and shell32.
set(ZELVO_RUNNER_WIN32_SOURCES
  console.cpp
  display.cpp
  main_window_marker.cpp
  network_settings.cpp
  single_instance_mutex.cpp
  wide_text.cpp
  window_frame.cpp
  window_messages.cpp
)
list(TRANSFORM ZELVO_RUNNER_WIN32_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
set(ZELVO_RUNNER_WIN32_LIBRARIES shcore dwmapi shell32)

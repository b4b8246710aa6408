# What every screen is made of: the view-model base.
target_sources(zelvo_app PRIVATE
  "${CMAKE_CURRENT_LIST_DIR}/view_model.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/view_model.h")

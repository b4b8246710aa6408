# The providers the feature screens share.
set(zelvo_common_dir "${CMAKE_CURRENT_LIST_DIR}")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_common_dir}")
target_sources(zelvo_app PRIVATE
  "${zelvo_common_dir}/account_query.h"
  "${zelvo_common_dir}/account_request.h"
  "${zelvo_common_dir}/feature_providers.cpp"
  "${zelvo_common_dir}/feature_providers.h"
  "${zelvo_common_dir}/live_now.cpp"
  "${zelvo_common_dir}/live_now.h")

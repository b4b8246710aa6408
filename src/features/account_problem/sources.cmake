# The view laid over the shell when the active account cannot be used.
set(zelvo_account_problem_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_account_problem_dir}/account_problem.cpp"
  "${zelvo_account_problem_dir}/account_problem.h"
  "${zelvo_account_problem_dir}/account_problem_content.cpp"
  "${zelvo_account_problem_dir}/account_problem_content.h"
  "${zelvo_account_problem_dir}/account_problem_decision.cpp"
  "${zelvo_account_problem_dir}/account_problem_decision.h"
  "${zelvo_account_problem_dir}/account_problem_view_model.cpp"
  "${zelvo_account_problem_dir}/account_problem_view_model.h"
  "${zelvo_account_problem_dir}/server_countdown.cpp"
  "${zelvo_account_problem_dir}/server_countdown.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_account_problem_dir}")
set(zelvo_account_problem_qml
  "${zelvo_account_problem_dir}/qml/AccountProblemView.qml"
  )
foreach(file IN LISTS zelvo_account_problem_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_account_problem_qml})

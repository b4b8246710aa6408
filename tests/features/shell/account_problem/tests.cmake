# The tests of src/features/shell/account_problem.
zelvo_add_gtest(features_fixed_time_zone_tests
  core/network/fake_connectivity.h
  features/shell/account_problem/account_problem_decision_test.cpp
  features/shell/account_problem/account_problem_content_test.cpp
  features/shell/account_problem/account_problem_provider_test.cpp
  features/shell/account_problem/account_problem_view_model_test.cpp)
target_link_libraries(features_fixed_time_zone_tests PRIVATE zelvo_test_http_server)

if(ZELVO_GUI)
  zelvo_add_screen_test(features_screen_tests
    features/shell/account_problem/account_problem_view_test.cpp)
  target_link_libraries(features_screen_tests PRIVATE zelvo_test_http_server)
endif()

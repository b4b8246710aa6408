# The view laid over the shell when the active account cannot be used.
zelvo_add_sources(zelvo_app
  SOURCES
    account_problem.cpp
    account_problem.h
    account_problem_content.cpp
    account_problem_content.h
    account_problem_decision.cpp
    account_problem_decision.h
    account_problem_view_model.cpp
    account_problem_view_model.h
    server_countdown.cpp
    server_countdown.h
  QML
    qml/AccountProblemView.qml)

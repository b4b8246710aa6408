# The account kit: the looks of an account (its gradient and initials) and the avatar that the
# profiles, home and settings screens show.
zelvo_add_sources(zelvo_app
  SOURCES
    account_gradient.cpp
    account_gradient.h
    account_looks.cpp
    account_looks.h
    account_paint.cpp
    account_paint.h
  QML
    qml/AccountAvatar.qml)

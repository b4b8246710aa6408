# Movies: the movies destination with its curated landing and category listings, and the page of
# one film with its actions and related and recommended films.
zelvo_add_sources(zelvo_app
  SOURCES
    movie_details_face.cpp
    movie_details_face.h
    movie_details_lookup.cpp
    movie_details_lookup.h
    movie_details_view_model.cpp
    movie_details_view_model.h
    movie_shelves.cpp
    movie_shelves.h
    movies_screen_view_model.cpp
    movies_screen_view_model.h
    movies_text.cpp
    movies_text.h
  QML
    qml/MovieCastMember.qml
    qml/MovieDetailsScreen.qml
    qml/MovieListCard.qml
    qml/MoviesFeatured.qml
    qml/MoviesLanding.qml
    qml/MovieRecoCard.qml
    qml/MoviesScreen.qml)

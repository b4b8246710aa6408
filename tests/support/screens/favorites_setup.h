#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The home catalogue (home_setup.h) with favourite channels ("bbc-news", "bein-1", "aljazeera",
// "mtv-hits", "late-lounge"), films ("m20", "m2") and series ("s2", "s9", "s5"), active, on fake
// engines.
QVariantMap prepareFavorites(ScreenStage& stage);
// The visual lane: the movies and the series tabs, and the channels tab in edit mode.
QVariantMap prepareFavoriteMovies(ScreenStage& stage);
QVariantMap prepareFavoriteSeries(ScreenStage& stage);
QVariantMap prepareFavoritesEditing(ScreenStage& stage);

}  // namespace zelvo::testing

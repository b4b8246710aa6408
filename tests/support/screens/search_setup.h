#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The home catalogue (home_setup.h) with genres for its films and series (movies: "Drama",
// "Sci-Fi", "Classics", "Comedy"; series: "Drama", "Crime", "Reality") and the recent searches
// "dune", "news", "الهيبة" and "kitchen", active, on fake engines: search's landing.
QVariantMap prepareSearch(ScreenStage& stage);
// The visual lane: "ar" (channels, films and series); "ar" narrowed to films of "Drama"; a
// query that matches nothing; a pasted query of 5,000 characters that matches nothing.
QVariantMap prepareSearchResults(ScreenStage& stage);
QVariantMap prepareSearchFiltered(ScreenStage& stage);
QVariantMap prepareSearchNoMatches(ScreenStage& stage);
QVariantMap prepareSearchLongQuery(ScreenStage& stage);

}  // namespace zelvo::testing

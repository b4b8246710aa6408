/*
 * Builds a film catalogue with pictures, details, favourites and watch progress, and prepares the
 * film screens over it. installFilmCatalog is the centre: it starts the picture server, scripts
 * the answers of the details source, replaces the address opener and text sharer with recording
 * ones, then stores the rows and activates the account. Rows and details come from the same film
 * table, so an index picks the same picture number in both. The prepare functions give the stage
 * its own data first and differ mainly in the properties they return and in how the details source
 * answers.
 */
#include "support/screens/movies_setup.h"

#include <QColor>
#include <array>

#include "data/db/tables.h"
#include "data/session/session_providers.h"
#include "features/common/movie_details_source.h"
#include "support/container_data.h"
#include "support/http_test_server.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// The id joins a film to its details, favourites and progress. The category has to be one of the
// ids in kMovieCategories, and filmDetails uses it again to look up the genre.
struct MovieFilm {
  const char16_t* id;
  const char16_t* name;
  double rating;  // 0 for none
  qint64 year;
  int daysAgo;
  const char16_t* category;
};

// Newest first in no particular order of rating, so that every shelf differs.
const std::array kMovieFilms{
    MovieFilm{u"dune", u"Dune: Part Two", 8.6, 2024, 3, u"scifi"},
    MovieFilm{u"arrival", u"Arrival", 7.9, 2016, 5, u"scifi"},
    MovieFilm{u"past-lives", u"Past Lives", 7.8, 2023, 8, u"drama"},
    MovieFilm{u"wadjda", u"وجدة", 7.5, 2012, 9, u"arabic"},
    MovieFilm{u"oppenheimer", u"Oppenheimer", 8.3, 2023, 12, u"drama"},
    MovieFilm{u"heat", u"Heat", 8.3, 1995, 14, u"action"},
    MovieFilm{u"capernaum", u"كفرناحوم", 8.4, 2018, 16, u"arabic"},
    MovieFilm{u"fury-road", u"Mad Max: Fury Road", 8.1, 2015, 18, u"action"},
    MovieFilm{u"paddington", u"Paddington 2", 7.8, 2017, 21, u"comedy"},
    MovieFilm{u"blade-runner", u"Blade Runner 2049", 8.0, 2017, 25, u"scifi"},
    MovieFilm{u"aftersun", u"Aftersun", 7.6, 2022, 28, u"drama"},
    MovieFilm{u"john-wick", u"John Wick: Chapter 4", 7.7, 2023, 33, u"action"},
    MovieFilm{u"grand-budapest", u"The Grand Budapest Hotel", 8.1, 2014, 37, u"comedy"},
    MovieFilm{u"theeb", u"ذيب", 7.2, 2014, 41, u"arabic"},
    MovieFilm{u"interstellar", u"Interstellar", 8.7, 2014, 45, u"scifi"},
    MovieFilm{u"parasite", u"Parasite", 8.5, 2019, 52, u"drama"},
    MovieFilm{u"top-gun", u"Top Gun: Maverick", 8.2, 2022, 60, u"action"},
    MovieFilm{u"knives-out", u"Knives Out", 7.9, 2019, 64, u"comedy"},
    MovieFilm{u"moonlight", u"Moonlight", 7.4, 2016, 70, u"drama"},
    MovieFilm{u"the-batman", u"The Batman", 7.8, 2022, 75, u"action"},
    MovieFilm{u"her", u"Her", 8.0, 2013, 80, u"scifi"},
    MovieFilm{u"barakah", u"بركة يقابل بركة", 6.9, 2016, 90, u"arabic"},
    MovieFilm{u"whiplash", u"Whiplash", 8.5, 2014, 95, u"drama"},
    MovieFilm{u"nope", u"Nope", 6.8, 2022, 100, u"scifi"},
    MovieFilm{u"barbie", u"Barbie", 6.9, 2023, 110, u"comedy"},
    MovieFilm{u"sicario", u"Sicario", 7.6, 2015, 120, u"action"},
    MovieFilm{u"roma", u"Roma", 7.7, 2018, 130, u"drama"},
    MovieFilm{u"ex-machina", u"Ex Machina", 7.7, 2014, 140, u"scifi"},
    MovieFilm{u"amelie", u"Amélie", 8.3, 2001, 150, u"comedy"},
    MovieFilm{u"home-video", u"Home Video Night", 0, 2020, 160, u"comedy"},
};

// The order here becomes the sort index. No film belongs to "docs", so the catalogue also holds a
// category that is empty.
const std::array kMovieCategories{
    std::pair{u"scifi", u"Sci-Fi"},       std::pair{u"drama", u"Drama"},
    std::pair{u"action", u"Action"},      std::pair{u"comedy", u"Comedy"},
    std::pair{u"arabic", u"أفلام عربية"}, std::pair{u"docs", u"Documentary"}};

// Both the routes and the picture addresses take their range from this size, so a pair can be
// added without touching either.
const std::array kMoviePalette{std::pair{QColor(0x7A, 0x2E, 0x12), QColor(0x1E, 0x0A, 0x05)},
                               std::pair{QColor(0x1E, 0x3A, 0x5C), QColor(0x05, 0x0A, 0x14)},
                               std::pair{QColor(0x4E, 0x12, 0x35), QColor(0x10, 0x05, 0x0C)},
                               std::pair{QColor(0x0F, 0x4C, 0x4A), QColor(0x03, 0x10, 0x10)},
                               std::pair{QColor(0x6B, 0x55, 0x1A), QColor(0x14, 0x10, 0x04)}};

// Grid and list open the same category, "drama", over the same rows; only the returned flag
// differs.
QVariantMap prepareCategory(ScreenStage& stage, bool grid) {
  giveStageItsOwnData(stage);
  installFilmCatalog(stage);
  return {{u"category"_s, u"drama"_s}, {u"grid"_s, grid}};
}

// The mode is set on the source that installFilmCatalog returns, after the catalogue is stored and
// before the page gets its film id. The rows are the same in every mode, so only the details
// answer changes.
QVariantMap prepareDetails(ScreenStage& stage, ScriptedMovieDetails::Mode mode, const QString& id) {
  giveStageItsOwnData(stage);
  installFilmCatalog(stage).mode = mode;
  return {{u"movieId"_s, id}};
}

}  // namespace

// An empty base gives an empty address, which means no picture. Otherwise the base has to end with
// a slash, as the path is appended directly, and the index wraps around the palette: film 7 of
// kind "poster" gives "poster/2.jpg".
QString catalogPicture(const QString& pictures, QStringView kind, std::size_t index) {
  return pictures.isEmpty() ? QString()
                            : pictures + u"%1/%2.jpg"_s.arg(kind).arg(index % kMoviePalette.size());
}

// Serves the paths that catalogPicture builds: one poster of 400 by 600 and one backdrop of 1280
// by 720 for each palette entry, in the same colours.
CatalogPictures::CatalogPictures() {
  for (std::size_t i = 0; i < kMoviePalette.size(); ++i) {
    const auto& [sky, ground] = kMoviePalette[i];
    server.route(u"/poster/%1.jpg"_s.arg(i),
                 Response{.headers = {{"Content-Type", "image/jpeg"}},
                          .body = artworkJpeg({400, 600}, sky, ground)});
    server.route(u"/backdrop/%1.jpg"_s.arg(i),
                 Response{.headers = {{"Content-Type", "image/jpeg"}},
                          .body = artworkJpeg({1280, 720}, sky, ground)});
  }
}

// Usable without a picture server: with empty `pictures` the posters are stored as null. The
// account is added before the rows that carry its id.
void storeFilmCatalog(Providers& providers, const QDateTime& now, const QString& pictures) {
  addPlaylistAccount(providers, kFilmAccount, u"Films"_s);
  writeRows(providers, [&](db::Writer& writer) {
    for (std::size_t i = 0; i < kMovieCategories.size(); ++i) {
      writer.insert<db::CategoriesTable>({.accountId = kFilmAccount,
                                          .kind = ContentKind::movie,
                                          .id = QString::fromUtf16(kMovieCategories[i].first),
                                          .name = QString::fromUtf16(kMovieCategories[i].second),
                                          .sortIndex = qint64(i),
                                          .isAdult = false});
    }
    // A rating of 0 is stored as null, so "home-video" counts as unrated, not as the worst film.
    // The stream addresses use the reserved .invalid domain, which never resolves, so these films
    // cannot actually play.
    for (std::size_t i = 0; i < kMovieFilms.size(); ++i) {
      const MovieFilm& film = kMovieFilms[i];
      writer.insert<db::MoviesTable>(
          {.accountId = kFilmAccount,
           .id = QString::fromUtf16(film.id),
           .name = QString::fromUtf16(film.name),
           .poster = pictures.isEmpty() ? std::nullopt
                                        : std::optional(catalogPicture(pictures, u"poster", i)),
           .rating = film.rating > 0 ? std::optional(film.rating) : std::nullopt,
           .year = film.year,
           .addedAt = now.addDays(-film.daysAgo),
           .categoryId = QString::fromUtf16(film.category),
           .streamUrl = u"http://stream.invalid/"_s + QString::fromUtf16(film.id),
           .sortIndex = qint64(i)});
    }
    // The position keeps the favourites in this order, "arrival" before "heat", although both were
    // added at the same time.
    for (const auto& [index, id] : {std::pair{0, u"arrival"_s}, std::pair{1, u"heat"_s}}) {
      writer.insert<db::FavoritesTable>({.accountId = kFilmAccount,
                                         .kind = ContentKind::movie,
                                         .itemId = id,
                                         .position = index,
                                         .addedAt = now.addDays(-2)});
    }
    // "dune" an hour in, "heat" finished four days ago.
    for (const auto& [id, position, duration, completed, updated] :
         {std::tuple{u"dune"_s, 3'930'000, 9'960'000, false, now.addSecs(-3600)},
          std::tuple{u"heat"_s, 10'200'000, 10'200'000, true, now.addDays(-4)}}) {
      // "dune" stands at 65.5 of 166 minutes, and its duration equals the 9960 seconds in
      // filmDetails. "heat" has a position equal to its duration along with the completed flag, so
      // the two agree.
      writer.insert<db::WatchProgressEntriesTable>({.accountId = kFilmAccount,
                                                    .kind = ProgressKind::movie,
                                                    .itemId = id,
                                                    .positionMs = position,
                                                    .durationMs = duration,
                                                    .completed = completed,
                                                    .updatedAt = updated});
    }
  });
}

// Answers for each film of the table, keyed by film id. Most carry only genre, duration and
// backdrop and leave plot, cast and the rest unset; "dune" alone is filled in completely.
QHash<QString, MovieDetails> filmDetails(const QString& pictures) {
  QHash<QString, MovieDetails> details;
  // The texts separate genres in different ways, with a dot, a slash, a comma or not at all, so a
  // page that splits them meets each form. A category missing here would give an empty genre.
  const QHash<QString, QString> genres{{u"scifi"_s, u"Science Fiction · Adventure"_s},
                                       {u"drama"_s, u"Drama · Romance"_s},
                                       {u"action"_s, u"Action / Thriller"_s},
                                       {u"comedy"_s, u"Comedy, Family"_s},
                                       {u"arabic"_s, u"دراما"_s}};
  // Durations grow by five minutes per film from 90 minutes, so film 5 gets 6900 seconds, or 1
  // hour 55. The backdrop index is the same as the poster index in storeFilmCatalog, which keeps
  // the colours of a film matching.
  for (std::size_t i = 0; i < kMovieFilms.size(); ++i) {
    details.insert(QString::fromUtf16(kMovieFilms[i].id),
                   MovieDetails{.genre = genres.value(QString::fromUtf16(kMovieFilms[i].category)),
                                .durationSecs = 5400 + qint64(i) * 300,
                                .backdrop = catalogPicture(pictures, u"backdrop", i)});
  }
  // Replaces the whole entry made by the loop, so genre, duration and backdrop have to be given
  // again. The backdrop index 0 is the place of "dune" in kMovieFilms and must follow it if the
  // table is reordered.
  details[u"dune"_s] = MovieDetails{
      .plot =
          u"Paul Atreides unites with Chani and the Fremen while on a warpath of revenge "
          u"against the conspirators who destroyed his family. Facing a choice between the "
          u"love of his life and the fate of the known universe, he endeavours to prevent a "
          u"terrible future only he can foresee."_s,
      .cast =
          u"Timothée Chalamet, Zendaya, Rebecca Ferguson, Javier Bardem, Josh Brolin, "
          u"Austin Butler, Florence Pugh, Dave Bautista, Christopher Walken, Léa Seydoux, "
          u"Souheila Yacoub, Stellan Skarsgård, Charlotte Rampling, Babs Olusanmokun"_s,
      .director = u"Denis Villeneuve"_s,
      .genre = u"Science Fiction · Adventure / Drama"_s,
      .durationSecs = 9960,
      .backdrop = catalogPicture(pictures, u"backdrop", 0),
      .trailer = u"Way9Dexny3w"_s,
      .releaseDate = u"2024-03-01"_s};
  return details;
}

// Needs the stage's own data to be in place already. The returned reference lets a caller change
// how details are answered; the object belongs to the stage, so it must not be kept longer than
// that.
ScriptedMovieDetails& installFilmCatalog(ScreenStage& stage) {
  auto& pictures = stage.make<CatalogPictures>();
  const QString address = pictures.server.url().toString();
  auto& details = stage.make<ScriptedMovieDetails>();
  details.answers = filmDetails(address);
  // The source follows the stage's active account and passes each film id on to the scripted
  // answers, ignoring the first argument. The lambda holds `details` by reference, which works
  // because the stage owns it.
  stage.providers().override(
      movieDetailsSourceProvider,
      std::make_shared<MovieDetailsSource>(
          stage.providers().share(activeAccountIdProvider),
          [&details](const QString&, QString movieId) { return details.fetch(std::move(movieId)); },
          MovieDetailsSource::Options{}));
  // Opening an address or sharing a text is recorded instead of reaching the desktop. The casts
  // hand over pointers to the interface types that the providers are declared with.
  stage.providers().override(
      addressOpenerProvider,
      std::static_pointer_cast<AddressOpener>(std::make_shared<RecordingAddressOpener>()));
  stage.providers().override(textSharerProvider, std::static_pointer_cast<TextSharer>(
                                                     std::make_shared<RecordingTextSharer>()));
  // The rows and the details receive the same server address, and the account becomes active only
  // once sources and rows are both ready.
  storeFilmCatalog(stage.providers(), stage.time().clock().now(), address);
  activateAccount(stage.providers(), kFilmAccount);
  return details;
}

QVariantMap prepareMoviesScreen(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  installFilmCatalog(stage);
  return {};
}

QVariantMap prepareMoviesCategoryGrid(ScreenStage& stage) {
  return prepareCategory(stage, true);
}

QVariantMap prepareMoviesCategoryList(ScreenStage& stage) {
  return prepareCategory(stage, false);
}

// Uses "dune" because it is the film with every detail filled in, with progress stored as well, so
// the page has the most to show.
QVariantMap prepareMovieDetails(ScreenStage& stage) {
  return prepareDetails(stage, ScriptedMovieDetails::Mode::answer, u"dune"_s);
}

QVariantMap prepareMovieDetailsLoading(ScreenStage& stage) {
  // A film the catalogue does not hold yet: the page waits for its row.
  return prepareDetails(stage, ScriptedMovieDetails::Mode::pending, u"not-synced-yet"_s);
}

// The film is in the catalogue, so its row can still supply name, year, rating and poster while
// the request for details fails.
QVariantMap prepareMovieDetailsFailed(ScreenStage& stage) {
  return prepareDetails(stage, ScriptedMovieDetails::Mode::fail, u"oppenheimer"_s);
}

}  // namespace zelvo::testing

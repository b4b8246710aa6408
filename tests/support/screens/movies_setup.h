#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

#include "data/models/catalog_records.h"
#include "qcoro/qcorosignal.h"
#include "qcoro/qcorotask.h"
#include "shared/platform/address_opener.h"
#include "shared/platform/text_sharer.h"
#include "support/http_test_server.h"

namespace zelvo {
class Providers;
}

namespace zelvo::testing {

class ScreenStage;

// Posters and backdrops in five colours, served on 127.0.0.1 as long as the stage lives.
class CatalogPictures final : public QObject {
 public:
  CatalogPictures();

  HttpTestServer server;
};

// The address of picture `index` (its colour repeating every five) of `kind` ("poster" or
// "backdrop") under `pictures` (the server's address ending in "/"); empty without a server.
QString catalogPicture(const QString& pictures, QStringView kind, std::size_t index);

// The playlist account of the film catalogue.
inline const QString kFilmAccount = QStringLiteral("films");

// What the server answers for a title's details, as the test decides: each title's answer at
// once, none for titles without one, held back (`pending`) or failed for every title, or each
// title's answer once the test calls release() (`held`). The application's own details source
// asks it in place of the server.
template <typename Details>
class ScriptedDetails final : public QObject {
 public:
  enum class Mode { answer, pending, fail, held };

  QCoro::Task<std::optional<Details>> fetch(QString titleId) {
    asked.append(titleId);
    if (mode == Mode::pending) {
      // Held back for as long as the stage lives.
      co_await qCoro(this, &QObject::destroyed);
    } else if (mode == Mode::held) {
      co_await qCoro(this, &QObject::objectNameChanged);
    } else if (mode == Mode::fail) {
      throw std::runtime_error("details failed");
    }
    co_return answers.contains(titleId) ? std::optional(answers.value(titleId)) : std::nullopt;
  }

  // Answers the requests held so far.
  void release() { setObjectName(objectName() + u'+'); }

  QHash<QString, Details> answers;
  Mode mode = Mode::answer;
  // The ids asked for, in order.
  QStringList asked;
};

using ScriptedMovieDetails = ScriptedDetails<MovieDetails>;

// Records the addresses handed to the desktop.
class RecordingAddressOpener final : public AddressOpener {
 public:
  QList<QUrl> opened;

 protected:
  void hand(const QUrl& address) override { opened.append(address); }
};

// Records the texts shared.
class RecordingTextSharer final : public TextSharer {
 public:
  void share(const QString& text) override { shared.append(text); }

  QStringList shared;
};

// Writes the film catalogue of kFilmAccount: six categories (one Arabic, one empty), 30 films
// with posters and backdrops at `pictures` (a server's address ending in "/", or empty for none),
// ratings, years and times added before `now`, two favourites, one film half watched and one
// finished. Films "dune" and "arrival" share "scifi".
void storeFilmCatalog(Providers& providers, const QDateTime& now, const QString& pictures);

// The details of every film of the catalogue, "dune" with a trailer, a long cast and a plot.
QHash<QString, MovieDetails> filmDetails(const QString& pictures);

// Puts the catalogue, its pictures and the fakes in place on a stage whose data folder is in place
// (giveStageItsOwnData) and makes the account active. Returns what the details source is answered.
ScriptedMovieDetails& installFilmCatalog(ScreenStage& stage);

// The visual lane: the movies landing; a category as a grid and as a list; a film's page with its
// details, while its row is still missing, and with its details failed.
QVariantMap prepareMoviesScreen(ScreenStage& stage);
QVariantMap prepareMoviesCategoryGrid(ScreenStage& stage);
QVariantMap prepareMoviesCategoryList(ScreenStage& stage);
QVariantMap prepareMovieDetails(ScreenStage& stage);
QVariantMap prepareMovieDetailsLoading(ScreenStage& stage);
QVariantMap prepareMovieDetailsFailed(ScreenStage& stage);

}  // namespace zelvo::testing

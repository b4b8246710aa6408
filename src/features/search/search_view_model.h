#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QHash>
#include <QList>
#include <QQmlComponent>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>

#include "core/time/scheduler.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/epg_repository.h"
#include "features/common/account_query.h"
#include "features/common/live_now.h"
#include "features/search/search_hits.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppSettingsController;
class Clock;
class LiveNow;
class OverlayStack;
class VisibleCategories;
class Router;
template <typename T>
class Observable;

// The search of the active account: while the user types, a search over the names of its
// channels, movies and series runs 220 ms after the last change, and its hits show with their
// counts by type, narrowed by genre and year. Without a query the landing shows the recent
// searches, popular titles and the tabs to browse. Only the recent searches are stored. What the
// adult filter hides (its categories and their content) is neither found, offered as a genre nor
// named as popular; a search waits for the hidden categories to be known.
//
//   SearchViewModel { genreSheet: genreSheet; yearSheet: yearSheet }
//   onQueryPut: text => field.text = text   // a picked text goes into the field
class SearchViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The query field's text as typed.
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(Body body READ body NOTIFY bodyChanged)
  Q_PROPERTY(int type READ type WRITE setType NOTIFY filtersChanged)
  // The chosen genre; empty for none.
  Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY filtersChanged)
  // The chosen year; 0 for none.
  Q_PROPERTY(int year READ year WRITE setYear NOTIFY filtersChanged)
  // The type chips in order: {type, label, icon (-1 for none)}.
  Q_PROPERTY(QVariantList typeChips READ typeChips NOTIFY bodyChanged)
  Q_PROPERTY(QString genreChipLabel READ genreChipLabel NOTIFY filtersChanged)
  Q_PROPERTY(QString yearChipLabel READ yearChipLabel NOTIFY filtersChanged)
  Q_PROPERTY(bool yearEnabled READ yearEnabled NOTIFY bodyChanged)
  // The results: top hits {kind, itemId, title, subtitle, icon}; channels {itemId, name, logo,
  // programme}; tiles {kind, itemId, name, image, badge}. Each holds only what the type shows.
  Q_PROPERTY(QVariantList topHits READ topHits NOTIFY bodyChanged)
  Q_PROPERTY(QVariantList channels READ channels NOTIFY bodyChanged)
  Q_PROPERTY(QVariantList tiles READ tiles NOTIFY bodyChanged)
  // The query, trimmed, as the results and the highlights use it.
  Q_PROPERTY(QString searched READ searched NOTIFY queryChanged)
  Q_PROPERTY(QString noMatchesTitle READ noMatchesTitle NOTIFY bodyChanged)
  Q_PROPERTY(QString noMatchesBody READ noMatchesBody NOTIFY bodyChanged)
  Q_PROPERTY(bool filtered READ filtered NOTIFY filtersChanged)
  // The first three genres, offered as queries when nothing matches.
  Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY bodyChanged)
  // The landing.
  Q_PROPERTY(QStringList recentSearches READ recentSearches NOTIFY recentSearchesChanged)
  Q_PROPERTY(QStringList popular READ popular NOTIFY landingChanged)
  // The browse tiles: {label, icon, image, location}.
  Q_PROPERTY(QVariantList browseTiles READ browseTiles NOTIFY landingChanged)
  // Components of ZvSheetOption rows, made with {options: [{value, label}], current}.
  Q_PROPERTY(QQmlComponent* genreSheet MEMBER genreSheet_ NOTIFY sheetsChanged)
  Q_PROPERTY(QQmlComponent* yearSheet MEMBER yearSheet_ NOTIFY sheetsChanged)

 public:
  enum Body {
    Landing,   // no query
    Waiting,   // a query whose first search has not ended
    Results,   // hits that pass the filters
    NoMatches  // none pass
  };
  Q_ENUM(Body)

  enum Type { All = int(SearchType::all), Movies, Series, Channels };
  Q_ENUM(Type)

  // The pause after the last change before a search runs, and the hits asked for of each type.
  static constexpr std::chrono::milliseconds kDebounce{220};
  static constexpr qint64 kHitLimit = 60;

  explicit SearchViewModel(QObject* parent = nullptr);
  ~SearchViewModel() override;

  const QString& query() const { return query_; }
  void setQuery(const QString& query);
  Body body() const;
  int type() const { return int(filters_.type); }
  void setType(int type);
  QString genre() const { return filters_.genre.value_or(QString()); }
  void setGenre(const QString& genre);
  int year() const { return int(filters_.year.value_or(0)); }
  void setYear(int year);
  QVariantList typeChips() const;
  QString genreChipLabel() const;
  QString yearChipLabel() const;
  bool yearEnabled() const;
  QVariantList topHits() const;
  QVariantList channels() const;
  QVariantList tiles() const;
  QString searched() const { return query_.trimmed(); }
  QString noMatchesTitle() const;
  QString noMatchesBody() const;
  bool filtered() const { return filters_.genre || filters_.year; }
  QStringList suggestions() const;
  const QStringList& recentSearches() const { return recentSearches_; }
  const QStringList& popular() const { return popular_; }
  const QVariantList& browseTiles() const { return browseTiles_; }

  // The field was submitted: remembers the query.
  Q_INVOKABLE void submit();
  // Puts a text into the field (queryPut), remembers it and searches for it.
  Q_INVOKABLE void pick(const QString& text);
  // Opens a hit ("movie", "series" or "channel"), remembering the query first.
  Q_INVOKABLE void openHit(const QString& kind, const QString& itemId);
  Q_INVOKABLE void pickGenre();
  Q_INVOKABLE void pickYear();
  // Genre, year and type back to none, none and All.
  Q_INVOKABLE void clearFilters();
  Q_INVOKABLE void removeRecent(const QString& text);
  Q_INVOKABLE void clearRecents();
  // A browse tile: its tab, in place of the current navigation.
  Q_INVOKABLE void browse(const QString& location);
  Q_INVOKABLE void listen();
  Q_INVOKABLE void back();
  // The text with its first occurrence of the query emphasised in `colour`, as styled-text markup
  // of escaped characters.
  Q_INVOKABLE static QString highlight(const QString& text, const QString& query,
                                       const QString& colour);

 Q_SIGNALS:
  void queryChanged();
  void bodyChanged();
  void filtersChanged();
  void recentSearchesChanged();
  void landingChanged();
  void sheetsChanged();
  // A text for the query field, with the caret after it.
  void queryPut(const QString& text);

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  QString accountId() const;
  // The hidden categories of every kind; none until all of them are known.
  std::optional<SearchExclusions> exclusions() const;
  void run();
  QCoro::Task<> search(QString text, SearchExclusions excluded);
  void showCategories();
  QCoro::Task<> chooseGenre();
  QCoro::Task<> chooseYear();
  QCoro::Task<> hear();
  void remember(const QString& text);
  void keep();
  void filter(SearchFilters filters);
  void showLanding();

  QString query_;
  std::optional<SearchResults> results_;
  QHash<QString, NowNext> guide_;
  SearchFilters filters_;
  KeptHits kept_;
  TimerHandle debounce_;
  QStringList recentSearches_;
  QStringList popular_;
  QVariantList browseTiles_;
  QQmlComponent* genreSheet_ = nullptr;
  QQmlComponent* yearSheet_ = nullptr;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<EpgRepository> epg_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<const VisibleCategories> movieCategories_;
  std::shared_ptr<const VisibleCategories> seriesCategories_;
  CategoryNames movieNames_;
  CategoryNames seriesNames_;
  std::shared_ptr<const HiddenCategories> hiddenLive_;
  std::shared_ptr<const HiddenCategories> hiddenMovies_;
  std::shared_ptr<const HiddenCategories> hiddenSeries_;
  std::shared_ptr<AccountQuery<QList<Movie>>> popularMovies_;
  std::shared_ptr<AccountQuery<QList<Show>>> popularSeries_;
  std::shared_ptr<AccountQuery<QList<Movie>>> favoriteMovies_;
  std::shared_ptr<LiveNow> liveNow_;
};

}  // namespace zelvo

#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQuickWindow>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/library_repository.h"
#include "features/common/account_query.h"
#include "features/common/browse/home_tiles.h"
#include "features/common/hero/hero_face.h"
#include "features/common/hero/hero_items.h"
#include "features/home/rail_pacer.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppLocalizations;
class LiveNow;
class SyncController;
struct AccountSync;
template <typename T>
class Observable;

// The home's three layouts, by the window's whole width: tablet from 840, phone from 380, compact
// below.
enum class HomeLayout { tablet, phone, compact };
HomeLayout homeLayoutFor(double windowWidth);

// The hero's height on the phone (0.72 of the window's height, within 420 and 600) and in the
// compact layout (470); the tablet's hero stands in a row of its own height.
double heroHeightFor(HomeLayout layout, double windowHeight);

// The greeting at a local hour: morning to 11, afternoon from 12 to 17, evening from 18.
QString greetingAt(const AppLocalizations& l10n, int hour);

// Whether the home shows placeholders rather than its empty state: while the hero's first answer
// is awaited (`heroWaiting`), and, when the hero has no film, while the first answer of a rail's
// list is awaited (`railsWaiting`) or while a catalogue sync of the active account runs
// (`syncRunning`, among the sync controller's running jobs) and its record `sync` has neither
// finished nor failed. A record that a guide refresh left without a catalogue sync is not loading.
bool homeLoading(bool heroWaiting, bool heroHasFilms, bool railsWaiting,
                 const std::optional<AccountSync>& sync, bool syncRunning);

// The captions of the recommendation cards: the first reads "Because you watched" and the title
// of the first continue item (its series' name, else its movie's name) when there is one; the
// others, and the first without one, read "Top picks for tonight".
QString recommendationCaption(const AppLocalizations& l10n, int card,
                              const QList<ContinueItem>& continueItems);

// The home screen: the hero films, the live channels, the rails of the active account and the
// greeting, all read from the shared providers; it writes nothing. The view chooses the layout
// by giving the window's width.
class HomeViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
  // The window the home is drawn in: its rails are paced by its frames.
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(bool tablet READ tablet NOTIFY layoutChanged)
  Q_PROPERTY(bool compact READ compact NOTIFY layoutChanged)
  // The hero's films in order (heroFace values); on the compact home a film to resume may lead.
  Q_PROPERTY(QVariantList heroItems READ heroItems NOTIFY heroItemsChanged)
  // Whether the hero may make its buttons, the shown film's picture, and those of the films either
  // side of it: a hero that gets films after having none (at the end of a first sync) makes its
  // text at once, its buttons in a turn of their own after the next frame, that picture in the one
  // after and the neighbours' in the one after that (pictures are read in the background either
  // way), so that no one turn makes the whole hero.
  Q_PROPERTY(bool heroButtonsMade READ heroButtonsMade NOTIFY heroMadeChanged)
  Q_PROPERTY(bool heroPictureMade READ heroPictureMade NOTIFY heroMadeChanged)
  Q_PROPERTY(bool heroNeighboursMade READ heroNeighboursMade NOTIFY heroMadeChanged)
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  // No rail of the layout has an item.
  Q_PROPERTY(bool railsEmpty READ railsEmpty NOTIFY railsEmptyChanged)
  Q_PROPERTY(QString greeting READ greeting NOTIFY clockChanged)
  Q_PROPERTY(QString dateText READ dateText NOTIFY clockChanged)
  Q_PROPERTY(bool hasAccount READ hasAccount NOTIFY accountChanged)
  Q_PROPERTY(QString accountId READ accountId NOTIFY accountChanged)
  Q_PROPERTY(QString accountName READ accountName NOTIFY accountChanged)
  Q_PROPERTY(zelvo::HomeRailModel* continueRail READ continueRail CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* liveRail READ liveRail CONSTANT)
  // The first channels of the live rail, as many as the tablet's live column shows.
  Q_PROPERTY(zelvo::HomeRailModel* liveColumn READ liveColumn CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* recentRail READ recentRail CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* popularMoviesRail READ popularMoviesRail CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* popularSeriesRail READ popularSeriesRail CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* recommendedRail READ recommendedRail CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* finishedRail READ finishedRail CONSTANT)
  Q_PROPERTY(zelvo::HomeRailModel* favoritesRail READ favoritesRail CONSTANT)

 public:
  // How many recently added movies the home shows, and how many recommendation cards.
  static constexpr qsizetype kRecentTiles = 12;
  static constexpr qsizetype kRecommendations = 4;
  // How many live channels the tablet's live column shows.
  static constexpr qsizetype kLiveColumnTiles = 3;

  explicit HomeViewModel(QObject* parent = nullptr);
  ~HomeViewModel() override;

  double windowWidth() const { return windowWidth_; }
  void setWindowWidth(double width);
  QQuickWindow* window() const { return window_; }
  void setWindow(QQuickWindow* window);
  HomeLayout layout() const { return homeLayoutFor(windowWidth_); }
  bool tablet() const { return layout() == HomeLayout::tablet; }
  bool compact() const { return layout() == HomeLayout::compact; }
  QVariantList heroItems() const { return heroItems_; }
  bool heroButtonsMade() const { return heroMade_ != HeroPart::text; }
  bool heroPictureMade() const { return heroMade_ >= HeroPart::picture; }
  bool heroNeighboursMade() const { return heroMade_ == HeroPart::neighbours; }
  bool loading() const { return loading_; }
  bool railsEmpty() const;
  QString greeting() const;
  QString dateText() const;
  bool hasAccount() const;
  QString accountId() const;
  QString accountName() const;
  HomeRailModel* continueRail() { return &continueRail_; }
  HomeRailModel* liveRail() { return &liveRail_; }
  HomeRailModel* liveColumn() { return &liveColumn_; }
  HomeRailModel* recentRail() { return &recentRail_; }
  HomeRailModel* popularMoviesRail() { return &popularMoviesRail_; }
  HomeRailModel* popularSeriesRail() { return &popularSeriesRail_; }
  HomeRailModel* recommendedRail() { return &recommendedRail_; }
  HomeRailModel* finishedRail() { return &finishedRail_; }
  HomeRailModel* favoritesRail() { return &favoritesRail_; }

  Q_INVOKABLE double heroHeight(double windowHeight) const;

 Q_SIGNALS:
  void layoutChanged();
  void windowChanged();
  void heroItemsChanged();
  void heroMadeChanged();
  void loadingChanged();
  void railsEmptyChanged();
  void clockChanged();
  void accountChanged();

 protected:
  // Attaches as the page begins to be made, so that its lists are read meanwhile.
  void classBegin() override { attachToEngine(); }
  void onAttached(Providers& providers) override;

 private:
  // The parts of a new hero, in the order they are made.
  enum class HeroPart { text, buttons, picture, neighbours };

  // Whether every list the first screen shows has given its first answer (or failed): until then
  // the rails and the hero stay as they are, so that the first screen is built once with
  // everything in rather than rail by rail. Then the lists of the rails below are asked, and their
  // rails follow a rail a frame, as every later change does.
  bool gathered();
  // Whether the lists of the rails below the first screen have given their first answer.
  bool belowTheFoldAnswered() const;
  // The rails that a new language or the first answers fill at once (continue watching, the live
  // column, the live rail, recently added); the others follow a rail a frame.
  QList<const HomeRailModel*> firstScreenRails() const;
  void onLanguageChanged() override;
  void showAll();
  // A hero that gets films after having none is made a part a turn (`inParts`), or whole, as on
  // the page's first answers.
  void showHero(bool inParts = true);
  // Makes the hero from its text again, its buttons and pictures a turn after another.
  void makeHeroAnew();
  void makeHeroUpTo(HeroPart part);
  void showLoading();
  void showContinue();
  void showLive();
  void showMovies();
  void showSeries();
  void showFinished();
  void showFavorites();

  std::shared_ptr<const Observable<QDateTime>> clock_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeId_;
  std::shared_ptr<const Observable<std::optional<Account>>> account_;
  std::shared_ptr<const SyncController> sync_;
  std::shared_ptr<HeroItems> hero_;
  std::shared_ptr<AccountQuery<QList<ContinueItem>>> continue_;
  std::shared_ptr<LiveNow> live_;
  std::shared_ptr<AccountQuery<QList<Movie>>> recent_;
  std::shared_ptr<AccountQuery<QList<Movie>>> popularMovies_;
  std::shared_ptr<AccountQuery<QList<Show>>> popularSeries_;
  std::shared_ptr<AccountQuery<QList<Movie>>> finished_;
  std::shared_ptr<AccountQuery<QList<Channel>>> favoriteChannels_;
  std::shared_ptr<AccountQuery<QList<Movie>>> favoriteMovies_;
  std::shared_ptr<AccountQuery<QSet<QString>>> favoriteMovieIds_;
  // Asks the lists of the rails below the first screen; run once, when the first screen's lists
  // have answered.
  std::function<void()> belowTheFold_;

  double windowWidth_ = 1280;
  QPointer<QQuickWindow> window_;
  bool gathered_ = false;
  QVariantList heroItems_;
  HeroPart heroMade_ = HeroPart::neighbours;
  bool loading_ = false;
  bool railsEmpty_ = true;
  HomeRailModel continueRail_;
  HomeRailModel liveRail_;
  HomeRailModel liveColumn_;
  HomeRailModel recentRail_;
  HomeRailModel popularMoviesRail_;
  HomeRailModel popularSeriesRail_;
  HomeRailModel recommendedRail_;
  HomeRailModel finishedRail_;
  HomeRailModel favoritesRail_;
  // Made on attaching; goes before the rails it hands tiles to.
  std::optional<RailPacer> pacer_;
};

}  // namespace zelvo

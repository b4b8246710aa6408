#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <memory>

#include "core/async/observable.h"
#include "features/common/account_query.h"
#include "features/common/live/live_guide_face.h"

namespace zelvo {

struct NowPlaying;
class PlayerScreenModel;
class Providers;

// What the chrome tells about the item that shows: its title; for a movie or an episode the
// caption line and the episodes around it with the up-next card's content; for a channel its
// caption, its guide at the shared clock's time and whether it is a favourite; the chips' labels.
// Part of the player screen's model, whose controller, engine, aspect mode and texts it reads.
class PlayerItemInfo : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the player screen's model")
  // The item's title; for a movie or an episode the caption line as runs [{text, quality}] (the
  // quality run is coloured); for a channel the caption beside its name ("Channel 104 · News").
  Q_PROPERTY(QString title READ title NOTIFY shownChanged)
  Q_PROPERTY(QVariantList captionRuns READ captionRuns NOTIFY captionChanged)
  Q_PROPERTY(QString channelCaption READ channelCaption NOTIFY captionChanged)
  Q_PROPERTY(bool hasPreviousEpisode READ hasPreviousEpisode NOTIFY shownChanged)
  Q_PROPERTY(bool hasNextEpisode READ hasNextEpisode NOTIFY shownChanged)
  Q_PROPERTY(bool episode READ episode NOTIFY shownChanged)
  // The up-next card: the seconds left (-1 while none counts), the next episode's title, its
  // "S1 · E3" line and its picture (the item's artwork when it has none).
  Q_PROPERTY(int upNextSeconds READ upNextSeconds NOTIFY upNextChanged)
  Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY shownChanged)
  Q_PROPERTY(QString nextSeasonEpisode READ nextSeasonEpisode NOTIFY captionChanged)
  Q_PROPERTY(QString nextImage READ nextImage NOTIFY shownChanged)
  // A live channel's name, number, logo and guide at the shared clock's time.
  Q_PROPERTY(zelvo::LiveGuideFace guide READ guide NOTIFY guideChanged)
  // The live quality badge ("FHD"); "" while the picture's height is unknown.
  Q_PROPERTY(QString liveQuality READ liveQuality NOTIFY captionChanged)
  // The item's artwork address, "" without.
  Q_PROPERTY(QString artwork READ artwork NOTIFY shownChanged)
  // The playing channel's id, its category's id and name, for the channel panel.
  Q_PROPERTY(QString channelId READ channelId NOTIFY shownChanged)
  Q_PROPERTY(QString categoryId READ categoryId NOTIFY shownChanged)
  Q_PROPERTY(QString categoryName READ categoryName NOTIFY shownChanged)
  // The chips' labels: the aspect mode, the speed ("1.0×") and the picture's quality ("720p",
  // "Auto" while the height is unknown).
  Q_PROPERTY(QString aspectLabel READ aspectLabel NOTIFY captionChanged)
  Q_PROPERTY(QString speedLabel READ speedLabel NOTIFY captionChanged)
  Q_PROPERTY(QString qualityLabel READ qualityLabel NOTIFY captionChanged)
  // The subtitle chip's label: the selected subtitle track's name or "Off"; "" while the engine
  // lists no subtitle track, when there is no chip.
  Q_PROPERTY(QString subtitleLabel READ subtitleLabel NOTIFY captionChanged)
  // The playing channel is one of the active account's favourite channels.
  Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)

 public:
  explicit PlayerItemInfo(PlayerScreenModel& screen);
  ~PlayerItemInfo() override;

  // Follows the open screen's item, its engine, the clock and the favourites for as long as
  // `listeners` lives.
  void follow(Providers& providers, QObject* listeners);
  // The language changed: the guide and every caption are told again.
  void onLanguageChanged();

  QString title() const;
  QVariantList captionRuns() const;
  QString channelCaption() const;
  bool hasPreviousEpisode() const;
  bool hasNextEpisode() const;
  bool episode() const;
  int upNextSeconds() const;
  QString nextTitle() const;
  QString nextSeasonEpisode() const;
  QString nextImage() const;
  LiveGuideFace guide() const { return guide_; }
  QString liveQuality() const;
  QString artwork() const;
  QString channelId() const;
  QString categoryId() const;
  QString categoryName() const;
  QString aspectLabel() const;
  QString speedLabel() const;
  QString qualityLabel() const;
  QString subtitleLabel() const;
  bool favorite() const;

 Q_SIGNALS:
  void shownChanged();
  void captionChanged();
  void upNextChanged();
  void guideChanged();
  void favoriteChanged();

 private:
  void refreshGuide();

  PlayerScreenModel& screen_;
  std::shared_ptr<Observable<QDateTime>> clock_;
  std::shared_ptr<AccountQuery<QSet<QString>>> favoriteChannels_;
  LiveGuideFace guide_;
};

}  // namespace zelvo

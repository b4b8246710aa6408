#pragma once

#include <QtQml/qqmlregistration.h>

#include <QSet>
#include <QString>
#include <memory>

#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/common/live/live_channel_list.h"
#include "features/common/live/live_guide_window.h"
#include "features/player/channels/channel_panel_rows.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class LiveChannels;
class Providers;

// The player's channel panel: the channels of the playing channel's category (all channels when
// it has none) with their current programmes and locks, the playing one highlighted. Programmes
// are looked up, as on the live screen, for the rows around those in view (the view reports where
// it is with setViewport) and the playing channel, each lookup kept for its minute. The player
// sets the playing channel and its category; the panel asks it to zap to another channel or to
// close. The highlight follows the playing channel; the scroll position belongs to the view,
// which applies `initialScroll` once, when it is arranged on the first list with channels.
class ChannelPanelModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
  // Empty for a channel without a category.
  Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)
  // Empty when the category's name is not known.
  Q_PROPERTY(QString categoryName READ categoryName WRITE setCategoryName NOTIFY titleChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(zelvo::LiveChannelList* rows READ rows CONSTANT)
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
  Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
  Q_PROPERTY(bool initialScrollArranged READ initialScrollArranged NOTIFY initialScrollChanged)
  // The offset the list opens at, before the view clamps it to its extent.
  Q_PROPERTY(int initialScroll READ initialScroll NOTIFY initialScrollChanged)

 public:
  explicit ChannelPanelModel(QObject* parent = nullptr);
  ~ChannelPanelModel() override;

  QString channelId() const { return channelId_; }
  void setChannelId(const QString& channelId);
  QString categoryId() const { return categoryId_; }
  void setCategoryId(const QString& categoryId);
  QString categoryName() const { return categoryName_; }
  void setCategoryName(const QString& categoryName);
  QString title() const;
  LiveChannelList* rows() { return &rows_; }
  int count() const { return rows_.rowCount(); }
  QString countText() const;
  int rowHeight() const { return kChannelPanelRowHeight; }
  bool initialScrollArranged() const { return initialScrollArranged_; }
  int initialScroll() const { return initialScroll_; }

  // A tap on a row: another channel asks for a zap, the playing one for closing.
  Q_INVOKABLE void choose(int row);
  Q_INVOKABLE void close() { Q_EMIT closeRequested(); }
  // Where the list's view shows its rows: the offset of its top from the first row and its height.
  Q_INVOKABLE void setViewport(qreal top, qreal height) { guide_.setViewport(top, height); }

 Q_SIGNALS:
  void channelIdChanged();
  void categoryIdChanged();
  void titleChanged();
  void countChanged();
  void initialScrollChanged();
  void zapRequested(const QString& channelId);
  void closeRequested();

 protected:
  void onAttached(Providers& providers) override;

 private:
  // Follows the lists of the current category key.
  void watchKey();
  void onLanguageChanged() override;
  // Each passes its source's value on to the rows, or none while the source has no value.
  void showChannels();
  void showLocks();
  // Follows the rows to a new list: their count, and on the first one the opening position and
  // the playing channel's programmes.
  void followRows();
  // Reads the programmes of the playing channel, at `row` (-1 when it is not listed).
  void focusPlaying(int row);

  Providers* providers_ = nullptr;
  std::shared_ptr<const AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<const LiveChannels> channels_;
  QString channelId_;
  QString categoryId_;
  QString categoryName_;
  LiveChannelList rows_;
  int shownCount_ = 0;
  LiveListGuide guide_;
  bool initialScrollArranged_ = false;
  int initialScroll_ = 0;
};

}  // namespace zelvo

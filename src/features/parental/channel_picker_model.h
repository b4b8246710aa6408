#pragma once

#include <QtQml/qqmlregistration.h>

#include <QSet>
#include <QString>
#include <memory>

#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/common/live/channel_name_indexer.h"
#include "features/common/live/live_channel_list.h"
#include "features/common/live/live_channels.h"
#include "shared/screens/view_model.h"

namespace zelvo {

// The channel picker of the parental screen: the active account's channels that the adult filter
// leaves and that have no lock of their own, in list order, filtered by a typed text that matches
// a name (any case) or a number written exactly. The lower-cased names are indexed once per list,
// off the UI thread; while a filtered list waits for them, the rows shown stay. While the whole
// list is read, its first rows show.
class ChannelPickerModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(zelvo::LiveChannelList* rows READ rows CONSTANT)

 public:
  explicit ChannelPickerModel(QObject* parent = nullptr);
  ~ChannelPickerModel() override;

  QString query() const { return query_; }
  void setQuery(const QString& query);
  LiveChannelList* rows() { return &rows_; }

 Q_SIGNALS:
  void queryChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void show();

  std::shared_ptr<const LiveChannels> channels_;
  std::shared_ptr<AccountQuery<QSet<LockKey>>> locks_;
  QString query_;
  LiveChannelList rows_;
  // Whether the rows shown are the list's first rows alone.
  bool headShown_ = false;
  ChannelNameIndexer names_;
};

}  // namespace zelvo

#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QList>
#include <QVariant>
#include <memory>

#include "core/async/observable.h"
#include "features/common/live/live_guide_face.h"
#include "features/live/schedule_provider.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Providers;

// The short schedule of one channel (a Channel row in `channel`): the rows of scheduleRows over
// the channel's LiveSchedule at the shared clock's time, again at every tick, every new reading
// and every change of the interface language. No rows while the reading runs or failed, and for a
// channel without programmes.
class LiveScheduleModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant channel READ channel WRITE setChannel NOTIFY channelChanged)
  // scheduleRowFace values.
  Q_PROPERTY(QVariantList rows READ rowValues NOTIFY rowsChanged)

 public:
  explicit LiveScheduleModel(QObject* parent = nullptr);
  ~LiveScheduleModel() override;

  QVariant channel() const;
  void setChannel(const QVariant& channel);
  const QList<ScheduleRowFace>& rows() const { return rows_; }
  QVariantList rowValues() const;

 Q_SIGNALS:
  void channelChanged();
  void rowsChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void follow();
  void update();

  Channel channel_;
  Providers* providers_ = nullptr;
  std::shared_ptr<const Observable<QDateTime>> clock_;
  std::shared_ptr<const LiveSchedule> schedule_;
  QMetaObject::Connection scheduleWatch_;
  QList<ScheduleRowFace> rows_;
};

}  // namespace zelvo

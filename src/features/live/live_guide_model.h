#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "features/common/live/live_guide_face.h"
#include "shared/screens/view_model.h"

namespace zelvo {

// The face of the selected channel for the live screen's preview and now/next card, made again at
// every tick of the shared clock and every change of the interface language:
//
//   LiveGuideModel { id: guide; channel: selected; nowNext: selectedGuide }
//   NowNextCard { face: guide.face }
//
// `channel` holds a Channel row and `nowNext` its NowNext, or nothing without guide data.
class LiveGuideModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariant channel READ channel WRITE setChannel NOTIFY channelChanged)
  Q_PROPERTY(QVariant nowNext READ nowNext WRITE setNowNext NOTIFY nowNextChanged)
  Q_PROPERTY(zelvo::LiveGuideFace face READ face NOTIFY faceChanged)

 public:
  explicit LiveGuideModel(QObject* parent = nullptr);
  ~LiveGuideModel() override;

  QVariant channel() const;
  void setChannel(const QVariant& channel);
  QVariant nowNext() const;
  void setNowNext(const QVariant& nowNext);
  const LiveGuideFace& face() const { return face_; }

 Q_SIGNALS:
  void channelChanged();
  void nowNextChanged();
  void faceChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  void update();

  Channel channel_;
  std::optional<NowNext> nowNext_;
  std::shared_ptr<const Observable<QDateTime>> clock_;
  LiveGuideFace face_;
};

}  // namespace zelvo

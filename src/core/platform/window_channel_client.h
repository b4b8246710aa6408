#pragma once

#include <QString>
#include <QVariant>

#include "core/channels/message_channels.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The application's side of the window channel. A call gives the runner's answer, or an invalid
// QVariant ("no result") when the runner does not serve the method, fails it or does not answer.
class WindowChannelClient {
 public:
  explicit WindowChannelClient(engine::MessageChannels& channels) : channels_(&channels) {}

  QCoro::Task<QVariant> call(QString method, QVariant arguments = {}) const;

 private:
  engine::MessageChannels* channels_;
};

}  // namespace zelvo

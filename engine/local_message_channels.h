#pragma once

#include <QHash>
#include <QObject>

#include "engine/message_channels.h"

namespace zelvo::engine {

// Message channels inside one process: calls are queued on the event loop of `context`'s thread,
// handled there, and answered on a later turn.
class LocalMessageChannels final : public MessageChannels {
 public:
  explicit LocalMessageChannels(QObject* context) : context_(context) {}

  void setHandler(const QString& channel, Handler handler) override;
  void invoke(const QString& channel, const QString& method, const QVariant& arguments,
              Reply reply) override;

 private:
  QObject* context_;
  QHash<QString, Handler> handlers_;
};

}  // namespace zelvo::engine

#pragma once

#include <QStringList>

#include "core/channels/message_channels.h"

namespace zelvo::testing {

// Message channels that record each call as "<channel> <method>" and answer it at once.
class RecordingChannels final : public engine::MessageChannels {
 public:
  void setHandler(const QString&, Handler) override {}
  void invoke(const QString& channel, const QString& method, const QVariant&,
              Reply reply) override {
    calls << channel + QStringLiteral(" ") + method;
    reply(engine::MethodResult::success());
  }

  QStringList calls;
};

}  // namespace zelvo::testing

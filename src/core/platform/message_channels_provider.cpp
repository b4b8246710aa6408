#include "core/platform/message_channels_provider.h"

#include <memory>

namespace zelvo {
namespace {

// Channels without a runner behind them: handlers are never called, and each call's reply is
// dropped unanswered, which its caller takes as no result.
class UnservedChannels final : public engine::MessageChannels {
 public:
  void setHandler(const QString&, Handler) override {}
  void invoke(const QString&, const QString&, const QVariant&, Reply) override {}
};

}  // namespace

const Provider<engine::MessageChannels> messageChannelsProvider{
    [](Providers&) -> std::shared_ptr<engine::MessageChannels> {
      return std::make_shared<UnservedChannels>();
    }};

}  // namespace zelvo

/*
 * Forwards one request over the window channel and discards the runner's answer.
 */
#include "core/network/network_settings.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QCoro::Task<> openNetworkSettings(WindowChannelClient window) {
  co_await window.call(u"openNetworkSettings"_s);
}

}  // namespace zelvo

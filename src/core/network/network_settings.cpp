#include "core/network/network_settings.h"

#include <QFuture>
#include <QPromise>
#include <memory>

#include "qcoro/qcorofuture.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QCoro::Task<> openNetworkSettings(engine::MessageChannels& channels) {
  auto answered = std::make_shared<QPromise<void>>();
  const QFuture<void> answer = answered->future();
  answered->start();
  channels.invoke(QString::fromLatin1(kWindowChannel), u"openNetworkSettings"_s, {},
                  [answered](const engine::MethodResult&) { answered->finish(); });
  co_await answer;
}

}  // namespace zelvo

/*
 * Queues each call on the context's event loop, where the handler and then the reply run in one
 * closure, with the values passed on unencoded.
 */
#include "engine/local_message_channels.h"

#include <QMetaObject>

namespace zelvo::engine {

void LocalMessageChannels::setHandler(const QString& channel, Handler handler) {
  handlers_.insert(channel, std::move(handler));
}

void LocalMessageChannels::invoke(const QString& channel, const QString& method,
                                  const QVariant& arguments, Reply reply) {
  // Looked up now, not at delivery: a handler set or replaced after this does not affect a call
  // already queued.
  const Handler handler = handlers_.value(channel);
  QMetaObject::invokeMethod(
      context_,
      [handler, method, arguments, reply = std::move(reply)] {
        reply(handler ? handler(method, arguments) : MethodResult::notImplemented());
      },
      Qt::QueuedConnection);
}

}  // namespace zelvo::engine

/*
 * Carries a call from one end to the other end's handler table and brings the answer back, both as
 * bytes. invoke encodes the call at once and queues a closure on the context; when that runs, the
 * peer's serve decodes the call, runs the handler and encodes the result, which the closure
 * decodes for the reply. Empty bytes are the not-implemented reply, so serve returns them wherever
 * it cannot give an answer.
 */
#include "engine/channel_link.h"

#include <QMetaObject>
#include <QTextStream>

#include "engine/channel_codec.h"

namespace zelvo::engine {
namespace {

// Names the channel and the method, never the values: they may carry what the user typed.
void reportUndecodable(const QString& channel, const QString& what) {
  QTextStream(stderr) << "zelvo: channel " << channel << ": " << what << Qt::endl;
}

MethodResult decodedAnswer(const QString& channel, const QString& method,
                           const QByteArray& answer) {
  auto result = channel_codec::decodeReply(answer);
  if (!result) {
    reportUndecodable(channel, QStringLiteral("the answer to \"%1\" does not decode").arg(method));
    return MethodResult::notImplemented();
  }
  return std::move(*result);
}

}  // namespace

ChannelLink::ChannelLink(QObject* context)
    : platform_(std::make_shared<End>(context)), application_(std::make_shared<End>(context)) {
  // Each end holds the other weakly: strong pointers both ways would form a cycle that keeps the
  // two alive after the link is gone.
  platform_->connect(application_);
  application_->connect(platform_);
}

ChannelLink::~ChannelLink() = default;

MessageChannels& ChannelLink::platformChannels() {
  return *platform_;
}

MessageChannels& ChannelLink::applicationChannels() {
  return *application_;
}

void ChannelLink::End::setHandler(const QString& channel, Handler handler) {
  if (handler) {
    handlers_.insert(channel, std::move(handler));
  } else {
    handlers_.remove(channel);
  }
}

void ChannelLink::End::invoke(const QString& channel, const QString& method,
                              const QVariant& arguments, Reply reply) {
  const auto call = channel_codec::encodeCall({method, arguments});
  if (!call) {
    reportUndecodable(channel, QStringLiteral("the call \"%1\" cannot be encoded").arg(method));
  }
  // Captures the peer and not `this`, so the closure may run after the link is gone: lock() then
  // gives null and the reply gets not implemented.
  auto deliver = [peer = peer_, channel, method, call, reply = std::move(reply)] {
    const auto end = peer.lock();
    const QByteArray answer = end && call ? end->serve(channel, *call) : QByteArray();
    reply(decodedAnswer(channel, method, answer));
  };
  if (context_ == nullptr) {
    // No event loop is left to answer on a later turn.
    deliver();
    return;
  }
  QMetaObject::invokeMethod(context_, std::move(deliver), Qt::QueuedConnection);
}

QByteArray ChannelLink::End::serve(const QString& channel, const QByteArray& call) const {
  // A copy, so a handler that replaces or removes itself while running does not destroy the
  // function being called.
  const Handler handler = handlers_.value(channel);
  if (!handler)
    return {};
  const auto decoded = channel_codec::decodeCall(call);
  if (!decoded) {
    reportUndecodable(channel, QStringLiteral("a call does not decode"));
    return {};
  }
  const auto answer = channel_codec::encodeReply(handler(decoded->method, decoded->arguments));
  if (!answer) {
    reportUndecodable(
        channel, QStringLiteral("the answer to \"%1\" cannot be encoded").arg(decoded->method));
    return {};
  }
  return *answer;
}

}  // namespace zelvo::engine

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <memory>

#include "core/channels/message_channels.h"

namespace zelvo::engine {

// The message channels between the runner's platform code and the application, as two ends with
// a handler table each: a call made on one end is served by the other end's handler, so that the
// application's listeners never replace the runner's and the other way round.
//
// Calls and answers cross as encoded bytes (engine/channel_codec.h): neither side holds the
// other's memory. Every call gets exactly one answer, on a later turn of `context`'s event loop.
// The handler is looked up when the call is delivered, so one removed in the meantime never runs;
// a call nobody serves, a call whose value cannot be encoded or decoded and a call still on its
// way when the link is gone are all answered as not implemented. What cannot be encoded or decoded
// is reported in one line on standard error and reaches no handler.
class ChannelLink {
 public:
  explicit ChannelLink(QObject* context);
  ~ChannelLink();

  ChannelLink(const ChannelLink&) = delete;
  ChannelLink& operator=(const ChannelLink&) = delete;

  // The runner's end: the window service's handler is set here; its calls reach the application.
  MessageChannels& platformChannels();
  // The application's end: its calls reach the runner; its listeners (e.g. "pipChanged") are here.
  MessageChannels& applicationChannels();

  // One end; the other end's handlers serve its calls.
  class End;

 private:
  std::shared_ptr<End> platform_;
  std::shared_ptr<End> application_;
};

class ChannelLink::End final : public MessageChannels {
 public:
  explicit End(QObject* context) : context_(context) {}

  void setHandler(const QString& channel, Handler handler) override;
  void invoke(const QString& channel, const QString& method, const QVariant& arguments,
              Reply reply) override;

  void connect(std::weak_ptr<End> peer) { peer_ = std::move(peer); }

 private:
  // Serves a call that arrived from the peer; gives the encoded answer.
  QByteArray serve(const QString& channel, const QByteArray& call) const;

  QPointer<QObject> context_;
  QHash<QString, Handler> handlers_;
  std::weak_ptr<End> peer_;
};

}  // namespace zelvo::engine

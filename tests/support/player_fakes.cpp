#include "support/player_fakes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/platform/message_channels_provider.h"
#include "data/db/tables.h"
#include "support/container_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

QString streamOf(const QString& id) {
  return u"http://stream.test/"_s + id;
}

std::shared_ptr<FakeEngines> installFakePlayer(Providers& providers,
                                               const std::vector<PlayerChannel>& channels) {
  std::shared_ptr<FakeEngines> engines = FakeEngines::install(providers);
  addPlaylistAccount(providers, kPlayerAccount);
  writeRows(providers, [channels](db::Writer& writer) {
    for (const PlayerChannel& channel : channels) {
      writer.insert<db::ChannelsTable>({.accountId = kPlayerAccount,
                                        .id = channel.id,
                                        .name = channel.name,
                                        .categoryId = channel.categoryId,
                                        .streamUrl = streamOf(channel.id),
                                        .sortIndex = channel.sortIndex});
    }
    writer.insert<db::MoviesTable>({.accountId = kPlayerAccount,
                                    .id = u"m1"_s,
                                    .name = u"Film"_s,
                                    .streamUrl = streamOf(u"m1"_s),
                                    .sortIndex = 0});
  });
  return engines;
}

std::shared_ptr<FakeEngines> installFakePlayer(Providers& providers) {
  return installFakePlayer(providers, {{.id = u"ch1"_s, .name = u"Channel one"_s}});
}

void showMovingVideo(EngineState& state) {
  state.playing = true;
  state.buffering = false;
  state.width = 1920;
  state.height = 1080;
}

FakeWindowRunner::FakeWindowRunner() : link(QCoreApplication::instance()) {
  link.platformChannels().setHandler(
      QString::fromLatin1(engine::kWindowChannel),
      [this](const QString& method, const QVariant& arguments) {
        windowCalls << method + u' ' +
                           QString::fromUtf8(
                               QJsonDocument(QJsonObject::fromVariantMap(arguments.toMap()))
                                   .toJson(QJsonDocument::Compact));
        return method == u"setFullScreen"_s
                   ? engine::MethodResult::success(arguments.toMap().value(u"value"_s))
                   : engine::MethodResult::notImplemented();
      });
}

void FakeWindowRunner::installWindowRunner(Providers& providers) {
  // The runner owns the link; the container only borrows its application end.
  providers.override(messageChannelsProvider,
                     std::shared_ptr<engine::MessageChannels>(&link.applicationChannels(),
                                                              [](engine::MessageChannels*) {}));
}

}  // namespace zelvo::testing

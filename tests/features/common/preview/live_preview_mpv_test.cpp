/*
 * Wires the preview model to real mpv engines and a stored channel whose address lies on a local
 * HTTP server, then follows one playback from opening to visible picture. Engines, served clip,
 * channel row and active account are all in place before the model is attached, because attaching
 * starts the first attempt.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "features/common/preview/live_preview_model.h"
#include "features/player/engine/mpv_engine.h"
#include "features/player/silent_mpv_engines.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/media/media_clips.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The preview over real libmpv, playing a live channel of the loopback server: the picture's fade
// goes to 1 once libmpv decodes the stream's video.
TEST(LivePreviewMpvTest, PlaysALiveChannelAndShowsItsPicture) {
  testing::HttpTestServer server;
  testing::DataContainer container;
  container.usePreferences();
  Providers& providers = container.providers;
  const QTemporaryDir cacheFolder;
  testing::useSilentMpvEngines(providers, cacheFolder.path());
  const QUrl address = testing::serveLive(server, u"/live/news.ts"_s, u"live.ts"_s);
  const Channel channel{.accountId = u"home"_s,
                        .id = u"news"_s,
                        .name = u"News"_s,
                        .streamUrl = address.toString(),
                        .catchupDays = 0,
                        .sortIndex = 0};
  container.addPlaylistAccount(u"home"_s);
  container.write([channel](db::Writer& writer) { writer.insertRow<db::ChannelsTable>(channel); });
  container.activate(u"home"_s);

  // Declared last, so it is destroyed before the container and the server it uses.
  LivePreviewModel model;
  model.setChannel(QVariant::fromValue(channel));
  model.attach(providers);
  ASSERT_TRUE(testing::waitUntil([&] { return model.engine() != nullptr; }));
  // Confirms that a real MpvEngine was made; enableVideo below is called on that type.
  auto* engine = dynamic_cast<MpvEngine*>(model.engine());
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(model.engineObject(), engine);
  // This test has no view, and libmpv decodes no video until one asks for it, so without this call
  // the picture would never appear.
  engine->enableVideo("null");  // what a video view showing it does
  EXPECT_TRUE(testing::waitUntil([&] { return model.pictureOpacity() == 1; }));
  EXPECT_EQ(engine->state().value().volume, 0) << "muted";
  EXPECT_EQ(engine->state().value().error, std::nullopt);
  // The server's own record shows that the channel was fetched from it.
  EXPECT_FALSE(testing::requestsFor(server, u"/live/news.ts"_s).isEmpty());
}

}  // namespace
}  // namespace zelvo

/*
 * Checks that libmpv is looked up at run time instead of being linked, and that a failed load ends
 * as an ordinary playback error. The tests go from the libraries the built files need, through
 * MpvLibrary::load and its result of either an api or a failure text, to an MpvEngine built over a
 * failed load and an engine from the container's factory. The failing cases ask for a made-up
 * library name, while LoadsClientApiTwo needs a real libmpv on the machine.
 */
#include "features/player/engine/mpv_library.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/time/time_providers.h"
#include "data/providers/core_providers.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"
#include "support/needed_libraries.h"
#include "support/time/manual_time.h"

namespace zelvo {
namespace {

using testing::neededLibraries;

TEST(MpvLibraryTest, NoBuiltFileLinksLibmpv) {
  for (const QString& file :
       {QStringLiteral(ZELVO_APP_LIBRARY), QCoreApplication::applicationFilePath()}) {
    const QStringList needed = neededLibraries(file);
    // Finding Qt proves that the list was really read; an empty list would pass the mpv check
    // below without testing anything.
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Core.so.6")))
        << needed.join(u' ').toStdString();
    EXPECT_TRUE(needed.filter(QStringLiteral("mpv")).isEmpty()) << needed.join(u' ').toStdString();
  }
}

TEST(MpvLibraryTest, LoadsClientApiTwo) {
  const MpvLibrary library = MpvLibrary::load(QString::fromLatin1(MpvLibrary::kDefaultName));
  // Stops the test here, since the next line dereferences api.
  ASSERT_NE(library.api, nullptr) << library.failure.toStdString();
  // libmpv keeps the major version in the upper 16 bits, so 0x00020003 >> 16 gives 2 and the minor
  // version is ignored.
  EXPECT_EQ(library.api->clientApiVersion() >> 16, 2u);
  EXPECT_TRUE(library.failure.isEmpty());
}

TEST(MpvLibraryTest, WithoutTheLibraryEveryOpenFailsWithItsText) {
  const MpvLibrary missing = MpvLibrary::load(QStringLiteral("libmpv-zelvo-missing.so.2"));
  ASSERT_EQ(missing.api, nullptr);
  EXPECT_EQ(missing.failure.toStdString(),
            "The video player library libmpv-zelvo-missing.so.2 is not installed.");

  Providers providers;
  const ManualTime time(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
  time.install(providers);
  MpvEngine engine(missing, providers.share(schedulerProvider), {});
  EXPECT_EQ(engine.handle(), nullptr);
  // The second address shows that an open after a failed one reports the error again, with neither
  // buffering nor playing left on.
  for (const char* address : {"http://127.0.0.1:1/a.mp4", "http://127.0.0.1:1/b.ts"}) {
    engine.open(QString::fromLatin1(address), {}, false);
    EXPECT_EQ(engine.state().value().error, missing.failure) << address;
    EXPECT_FALSE(engine.state().value().buffering);
    EXPECT_FALSE(engine.state().value().playing);
  }
}

TEST(MpvLibraryTest, FactoryMakesEnginesOverTheContainersLibrary) {
  Providers providers;
  const ManualTime time(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
  time.install(providers);
  const QTemporaryDir folders;
  providers.override(platformFoldersProvider,
                     std::make_shared<PlatformFolders>(PlatformFolders{
                         .applicationSupport = folders.filePath(QStringLiteral("support")),
                         .temporary = folders.path()}));
  providers.override(
      mpvLibraryProvider,
      std::make_shared<MpvLibrary>(MpvLibrary::load(QStringLiteral("libmpv-zelvo-missing.so.2"))));

  // Both overrides are in place before this first read of the factory, so the engine is built over
  // the temporary folder and the missing library.
  const std::unique_ptr<PlayerEngine> engine = providers.get(playerEngineFactoryProvider)(true);
  engine->open(QStringLiteral("http://127.0.0.1:1/a.mp4"), {}, false);
  EXPECT_EQ(engine->state().value().error, providers.get(mpvLibraryProvider).failure);
  EXPECT_EQ(providers.get(streamUrlRewriterProvider)(QStringLiteral("http://h/a?b=c")),
            QStringLiteral("http://h/a?b=c"));
  // What streams sent stays in a folder of the user's data that no one else can read.
  const QFileInfo cache(folders.filePath(QStringLiteral("support/player_cache")));
  EXPECT_TRUE(cache.isDir());
  // Qt reports the current user's rights as User bits beside the Owner bits, so those are masked
  // out. What is left must equal mode 0700; a single group or other bit makes the comparison fail.
  EXPECT_EQ(cache.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace zelvo

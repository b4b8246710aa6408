#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "features/player/window/display_awake_screen_saver.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::waitUntil;

// A D-Bus daemon of the test's own, so no desktop's screen saver is ever touched.
class PrivateBus {
 public:
  PrivateBus() {
    QFile config(folder_.filePath(u"bus.conf"_s));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly));
    // A session bus that listens in the test's folder and lets every client call, answer and own
    // any name.
    config.write(
        u"<busconfig>"
        "<type>session</type>"
        "<listen>unix:dir=%1</listen>"
        "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
        "<allow own=\"*\"/>"
        "</policy>"
        "</busconfig>"_s.arg(folder_.path())
            .toUtf8());
    config.close();
    daemon_.start(u"dbus-daemon"_s,
                  {u"--nofork"_s, u"--print-address=1"_s, u"--config-file"_s, config.fileName()});
    EXPECT_TRUE(daemon_.waitForStarted());
    // The address is its first line; the daemon listens once it has printed it.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead()) {
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    EXPECT_FALSE(address_.isEmpty());
  }

  ~PrivateBus() {
    for (const QString& name : connections_)
      QDBusConnection::disconnectFromBus(name);
    daemon_.kill();
    daemon_.waitForFinished();
  }

  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // A new connection to the bus, of its own name.
  QDBusConnection connect() {
    const QString name = u"private-bus-%1"_s.arg(connections_.size());
    connections_ << name;
    return QDBusConnection::connectToBus(address_, name);
  }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  QString address_;
  QStringList connections_;
};

// Stands in for the desktop's screen saver: records each call, hands out cookies from 7 on.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QStringList calls;

 public Q_SLOTS:
  uint Inhibit(const QString& application, const QString& reason) {
    calls << u"Inhibit %1: %2"_s.arg(application, reason);
    return nextCookie_++;
  }
  void UnInhibit(uint cookie) { calls << u"UnInhibit %1"_s.arg(cookie); }

 private:
  uint nextCookie_ = 7;
};

const QString kInhibit = u"Inhibit Zelvo: Playing video"_s;

// A private bus with a client and, once started, a screen saver.
class ScreenSaverBus : public ::testing::Test {
 protected:
  void startScreenSaver() {
    ASSERT_TRUE(service.isConnected());
    ASSERT_TRUE(service.registerObject(u"/org/freedesktop/ScreenSaver"_s, &screenSaver,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.freedesktop.ScreenSaver"_s));
  }

  // Whether the screen saver has heard exactly `count` calls once it has heard that many.
  bool screenSaverHeard(qsizetype count) {
    return waitUntil([&] { return screenSaver.calls.size() >= count; }) &&
           screenSaver.calls.size() == count;
  }

  // Waits for an answer on the client's connection: the answers to every earlier call of the
  // client have been delivered by then.
  void roundTrip() {
    QDBusPendingCallWatcher watcher(client.interface()->asyncCall(u"GetId"_s));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished,
                     [&answered] { answered = true; });
    ASSERT_TRUE(waitUntil([&answered] { return answered; }));
  }

  PrivateBus bus;
  QDBusConnection service = bus.connect();
  QDBusConnection client = bus.connect();
  FakeScreenSaver screenSaver;
  std::shared_ptr<DisplayAwake> awake = screenSaverDisplayAwake(client);
};

class ScreenSaverDisplayAwakeTest : public ScreenSaverBus {
 protected:
  void SetUp() override { startScreenSaver(); }
};

TEST_F(ScreenSaverDisplayAwakeTest, InhibitsWithTheFirstTokenAndLetsGoWithTheLast) {
  auto first = awake->keepAwake();
  ASSERT_TRUE(screenSaverHeard(1));
  auto second = awake->keepAwake();
  auto copy = second;
  first.reset();
  second.reset();
  copy.reset();
  ASSERT_TRUE(screenSaverHeard(2));

  auto again = awake->keepAwake();
  ASSERT_TRUE(screenSaverHeard(3));
  again.reset();
  EXPECT_TRUE(screenSaverHeard(4));
  EXPECT_EQ(screenSaver.calls,
            (QStringList{kInhibit, u"UnInhibit 7"_s, kInhibit, u"UnInhibit 8"_s}));
}

// The cookie arrives on a later turn: tokens that came and went meanwhile count when it does.
TEST_F(ScreenSaverDisplayAwakeTest, TokensThatComeAndGoBeforeTheCookieArrivesAreCounted) {
  awake->keepAwake().reset();
  ASSERT_TRUE(screenSaverHeard(2));

  awake->keepAwake().reset();
  auto token = awake->keepAwake();
  ASSERT_TRUE(screenSaverHeard(3));
  token.reset();
  EXPECT_TRUE(screenSaverHeard(4));
  EXPECT_EQ(screenSaver.calls,
            (QStringList{kInhibit, u"UnInhibit 7"_s, kInhibit, u"UnInhibit 8"_s}));
}

TEST_F(ScreenSaverDisplayAwakeTest, GoingAwayLetsGoAndLeavesTokensHarmless) {
  auto token = awake->keepAwake();
  ASSERT_TRUE(screenSaverHeard(1));
  awake.reset();
  ASSERT_TRUE(screenSaverHeard(2));
  token.reset();
  EXPECT_EQ(screenSaver.calls, (QStringList{kInhibit, u"UnInhibit 7"_s}));
}

// Without a screen saver tokens change nothing; one that starts later is asked by the next token.
TEST_F(ScreenSaverBus, AScreenSaverThatStartsLaterIsAskedByTheNextToken) {
  auto refused = awake->keepAwake();
  roundTrip();
  refused.reset();
  startScreenSaver();

  auto token = awake->keepAwake();
  ASSERT_TRUE(screenSaverHeard(1));
  token.reset();
  EXPECT_TRUE(screenSaverHeard(2));
  EXPECT_EQ(screenSaver.calls, (QStringList{kInhibit, u"UnInhibit 7"_s}));
}

TEST(ScreenSaverDisplayAwakeWithoutBus, TokensChangeNothing) {
  const QTemporaryDir folder;
  const QString name = u"no-bus"_s;
  {
    const auto awake = screenSaverDisplayAwake(
        QDBusConnection::connectToBus(u"unix:path=%1/absent"_s.arg(folder.path()), name));
    auto token = awake->keepAwake();
    EXPECT_NE(token, nullptr);
    token.reset();
    EXPECT_NE(awake->keepAwake(), nullptr);
  }
  QDBusConnection::disconnectFromBus(name);
}

}  // namespace
}  // namespace zelvo

#include "display_awake_test.moc"

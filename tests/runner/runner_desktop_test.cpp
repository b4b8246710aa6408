// The built program on an X display with a window manager, as a user meets it: one window however
// often it is started, shown even when the application never draws, full screen that gives the
// window back, a minimum size, and the command line left to the application. Programs run for
// real, so waits are real too, each bounded by what a user would accept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMargins>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/runner/x11_desktop.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

using WindowId = X11Desktop::WindowId;

const QString kProgram = QStringLiteral(ZELVO_PROGRAM);
const QString kStubApp = QStringLiteral(ZELVO_STUB_APP);
// The real application may take a while to start on a loaded machine. The stub's window is due
// within four seconds of its making, drawn or not (the process's own start before that is the
// machine's, not the program's: up to a second on a busy one).
constexpr int kAppStartMs = 30000;
constexpr int kStubShownMs = 4000;
// A second start ends, and the first window comes back, within five seconds.
constexpr int kSecondStartMs = 5000;

// Polls `done` while the started programs' output is read, so that none of them blocks on a full
// pipe.
template <typename Condition>
bool waitUntil(Condition done, int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

class RunnerDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(desktop.connected()) << "no X display";
    ASSERT_TRUE(waitUntil([this] { return desktop.windowManagerRunning(); }, 10000))
        << "no window manager";
    ASSERT_TRUE(home.isValid());
    // The lock and the socket live in the runtime folder: one of the test's own, private to it.
    ASSERT_TRUE(QDir(home.path()).mkpath(u"runtime"_s));
    ASSERT_TRUE(QDir(home.path()).mkpath(u"tmp"_s));
    QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void TearDown() override {
    for (const auto& process : processes) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
      }
      if (HasFailure())
        std::fputs(process->readAllStandardError().constData(), stderr);
    }
  }

  QString runtimeFolder() const { return home.filePath(u"runtime"_s); }
  QString temporaryFolder() const { return home.filePath(u"tmp"_s); }
  // The runtime folder the next starts are given, when another than runtimeFolder().
  QString runtime;

  // A copy of the runner with the stub as its application library.
  QString stubRunner() {
    const QDir folder(home.path());
    folder.mkpath(u"stub/data"_s);
    const QString program = folder.filePath(u"stub/zelvo"_s);
    if (!QFile::exists(program)) {
      QFile::copy(kProgram, program);
      QFile::copy(kStubApp, folder.filePath(u"stub/data/app.so"_s));
    }
    return program;
  }

  // `display` replaces the display the program is given; empty gives it none.
  QProcess& start(const QString& program, const QStringList& arguments = {},
                  const QString& language = u"en_US.UTF-8"_s,
                  const std::optional<QString>& display = std::nullopt) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display) {
      environment.remove(u"DISPLAY"_s);
      environment.remove(u"WAYLAND_DISPLAY"_s);
      if (!display->isEmpty())
        environment.insert(u"DISPLAY"_s, *display);
    }
    environment.remove(u"LC_ALL"_s);
    environment.remove(u"LC_MESSAGES"_s);
    environment.remove(u"LANGUAGE"_s);
    environment.insert(u"LANG"_s, language);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.isEmpty() ? runtimeFolder() : runtime);
    environment.insert(u"TMPDIR"_s, temporaryFolder());
    // The application keeps its settings and data apart from the user's.
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    process->waitForStarted();
    processes.push_back(std::move(process));
    return *processes.back();
  }

  std::optional<WindowId> waitForShownWindow(const QString& title, int timeoutMs) const {
    std::optional<WindowId> window;
    waitUntil(
        [&] {
          window = desktop.windowTitled(title);
          return window && desktop.isShown(*window);
        },
        timeoutMs);
    return window && desktop.isShown(*window) ? window : std::nullopt;
  }

  // The next line the stub writes, without its line break; empty when none comes in time.
  static std::string nextLine(QProcess& process, int timeoutMs = 5000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine() && !deadline.hasExpired())
      process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    return process.readLine().trimmed().toStdString();
  }

  // Starts the stub's runner and waits for its window.
  std::pair<QProcess*, std::optional<WindowId>> startStubWindow() {
    QProcess& runner = start(stubRunner());
    skipReport(runner);
    return {&runner, waitForShownWindow(u"Zelvo"_s, kStubShownMs)};
  }

  // Reads past the stub's report of what it was given.
  static void skipReport(QProcess& process) {
    for (int line = 0; line < 16 && nextLine(process).rfind("title", 0) != 0; ++line) {
    }
  }

  static void tell(QProcess& process, const QByteArray& command) {
    process.write(command + '\n');
    process.waitForBytesWritten();
  }

  // The second start: it raises the first and ends with 0 in time.
  void expectSecondStartEnds(const QString& program, const QString& language) {
    QProcess& second = start(program, {}, language);
    ASSERT_TRUE(second.waitForFinished(kSecondStartMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
  }

  // Waits until the program has fitted the first window to the window manager's frame, which it
  // does as it handles the window's first showing. A window minimised before that is mapped again
  // by that handling (Qt's own map request), as a user never meets it.
  bool waitUntilFitted(WindowId window) const {
    return waitUntil([&] { return outerGeometry(window).size() == QSize(1280, 800); }, 5000);
  }

  void expectRestored(WindowId window) const {
    EXPECT_TRUE(
        waitUntil([&] { return desktop.wmState(window) == NormalState && desktop.isShown(window); },
                  kSecondStartMs));
  }

  void closeAndExpectExit0(QProcess& process, WindowId window) const {
    desktop.requestClose(window);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
  }

  // The window as the user sees it: the client area and the window manager's frame around it.
  QRect outerGeometry(WindowId window) const {
    const QList<long> frame = desktop.frameExtents(window);
    if (frame.size() != 4)
      return {};
    return desktop.geometry(window).marginsAdded(
        QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])));
  }

  static std::string describe(const QRect& rect) {
    return QString(u"%1,%2 %3x%4"_s)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
  }

  static constexpr long NormalState = 1;
  static constexpr long IconicState = 3;

  X11Desktop desktop;
  QTemporaryDir home;
  std::vector<std::unique_ptr<QProcess>> processes;
};

struct Language {
  QString locale;
  QString title;
};

void PrintTo(const Language& language, std::ostream* out) {
  *out << language.locale.toStdString();
}

class SecondStart : public RunnerDesktopTest, public ::testing::WithParamInterface<Language> {};

TEST_P(SecondStart, RestoresTheMinimisedFirstWindowAndEnds) {
  QProcess& first = start(kProgram, {}, GetParam().locale);
  const std::optional<WindowId> window = waitForShownWindow(GetParam().title, kAppStartMs);
  ASSERT_TRUE(window);
  ASSERT_TRUE(waitUntilFitted(*window)) << describe(outerGeometry(*window));
  desktop.iconify(*window);
  ASSERT_TRUE(waitUntil([&] { return desktop.wmState(*window) == IconicState; }, 5000));

  expectSecondStartEnds(kProgram, GetParam().locale);
  expectRestored(*window);
  closeAndExpectExit0(first, *window);
}

INSTANTIATE_TEST_SUITE_P(Runner, SecondStart,
                         ::testing::Values(Language{u"en_US.UTF-8"_s, u"Zelvo"_s},
                                           Language{u"ar_EG.UTF-8"_s, u"زيلفو"_s}),
                         [](const auto& language) {
                           return language.param.locale.left(2).toStdString();
                         });

class EndingSignal : public RunnerDesktopTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignal, EndsTheProgramAsClosingItsWindowDoesAndLeavesNoTemporaryFolder) {
  // The usual folder's name is taken by a file, so the program makes a folder for this run alone.
  const QString usualName = u"zelvo-"_s + QString::number(::getuid());
  QFile taken(QDir(temporaryFolder()).filePath(usualName));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.close();
  const auto ownFolders = [&] {
    return QDir(temporaryFolder()).entryList({usualName + u"-*"_s}, QDir::Dirs);
  };
  QProcess& runner = start(kProgram);
  ASSERT_TRUE(waitForShownWindow(u"Zelvo"_s, kAppStartMs));
  ASSERT_TRUE(waitUntil([&] { return ownFolders().size() == 1; }, 10000)) << "no folder of its own";

  ASSERT_EQ(::kill(pid_t(runner.processId()), GetParam()), 0);

  ASSERT_TRUE(runner.waitForFinished(10000));
  EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(runner.exitCode(), 0);
  EXPECT_EQ(ownFolders(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Runner, EndingSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& signal) {
                           return std::string(signal.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

TEST_F(RunnerDesktopTest, AWindowThatNeverDrawsIsShownInTimeAndRaisedByASecondStart) {
  QProcess& first = start(stubRunner());
  ASSERT_EQ(nextLine(first), "arguments 0");
  // The entry runs once the window is made: it is not shown before its time.
  QElapsedTimer sinceMade;
  sinceMade.start();
  const std::optional<WindowId> hidden = desktop.windowTitled(u"Zelvo"_s);
  EXPECT_FALSE(hidden && desktop.isShown(*hidden));

  const std::optional<WindowId> window =
      waitForShownWindow(u"Zelvo"_s, int(kStubShownMs - sinceMade.elapsed()));
  ASSERT_TRUE(window) << "not shown within " << kStubShownMs << " ms";
  ASSERT_TRUE(waitUntilFitted(*window)) << describe(outerGeometry(*window));
  desktop.iconify(*window);
  ASSERT_TRUE(waitUntil([&] { return desktop.wmState(*window) == IconicState; }, 5000));

  expectSecondStartEnds(stubRunner(), u"en_US.UTF-8"_s);
  expectRestored(*window);
  closeAndExpectExit0(first, *window);
}

// A start from another session (another runtime folder, the same home) would otherwise run a second
// instance over the same data folder, both writing one database and one secrets file.
TEST_F(RunnerDesktopTest, AStartWithAnotherRuntimeFolderOverTheSameDataEnds) {
  const auto [first, window] = startStubWindow();
  ASSERT_TRUE(window);
  ASSERT_TRUE(QDir(home.path()).mkpath(u"other-runtime"_s));
  runtime = home.filePath(u"other-runtime"_s);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QProcess& second = start(stubRunner());
  ASSERT_TRUE(second.waitForFinished(kSecondStartMs));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains(
      "zelvo: another instance runs on this data folder and cannot be brought forward\n"));
  EXPECT_EQ(first->state(), QProcess::Running);
  closeAndExpectExit0(*first, *window);
}

TEST_F(RunnerDesktopTest, FullScreenGivesTheMaximisedFramedWindowBack) {
  const auto [process, window] = startStubWindow();
  ASSERT_TRUE(window);
  QProcess& runner = *process;
  const auto maximisedAndFramed = [&] {
    const QStringList states = desktop.netWmStates(*window);
    const QList<long> frame = desktop.frameExtents(*window);
    return states.contains(u"_NET_WM_STATE_MAXIMIZED_VERT"_s) &&
           states.contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"_s) &&
           !states.contains(u"_NET_WM_STATE_FULLSCREEN"_s) && frame.size() == 4 && frame[2] > 0;
  };
  const auto fullScreenUnframed = [&] {
    const QList<long> frame = desktop.frameExtents(*window);
    return desktop.netWmStates(*window).contains(u"_NET_WM_STATE_FULLSCREEN"_s) &&
           desktop.geometry(*window) == QRect(0, 0, 1920, 1080) && frame == QList<long>{0, 0, 0, 0};
  };

  tell(runner, "maximise");
  ASSERT_TRUE(waitUntil(maximisedAndFramed, 5000));

  tell(runner, "fullscreen true");
  EXPECT_EQ(nextLine(runner), "setFullScreen [true]");
  EXPECT_TRUE(waitUntil(fullScreenUnframed, 5000));
  tell(runner, "fullscreen true");
  EXPECT_EQ(nextLine(runner), "setFullScreen [true]");

  // The number 1 is no request for full screen: the window leaves it.
  tell(runner, "fullscreen 1");
  EXPECT_EQ(nextLine(runner), "setFullScreen [false]");
  EXPECT_TRUE(waitUntil(maximisedAndFramed, 5000));
  closeAndExpectExit0(runner, *window);
}

TEST_F(RunnerDesktopTest, TheFirstWindowIsCentredOnTheWorkAreaFrameIncluded) {
  const auto [process, window] = startStubWindow();
  ASSERT_TRUE(window);
  // 90 % of the 1920 × 1080 work area, at most 1280 × 800, centred: the frame is the window the
  // user sees.
  EXPECT_TRUE(waitUntil([&] { return outerGeometry(*window) == QRect(320, 140, 1280, 800); }, 5000))
      << describe(outerGeometry(*window));
  EXPECT_GT(desktop.frameExtents(*window).value(2), 0) << "the window manager drew no frame";
  closeAndExpectExit0(*process, *window);
}

TEST_F(RunnerDesktopTest, AResizeStopsAtTheMinimumSize) {
  const auto [process, window] = startStubWindow();
  ASSERT_TRUE(window);
  QProcess& runner = *process;
  // Once the window manager's frame is known, the window has its place and its limits.
  ASSERT_TRUE(waitUntil([&] { return outerGeometry(*window) == QRect(320, 140, 1280, 800); }, 5000))
      << describe(outerGeometry(*window));
  desktop.requestResize(*window, 100, 100);
  EXPECT_TRUE(waitUntil([&] { return outerGeometry(*window).size() == QSize(360, 640); }, 5000))
      << describe(outerGeometry(*window));
  closeAndExpectExit0(runner, *window);
}

// Without a display to show the window on, the program says so in one line and ends with 1,
// rather than aborting after Qt's own lines.
TEST_F(RunnerDesktopTest, WithoutADisplayTheProgramSaysSoInOneLineAndEndsWithOne) {
  for (const QString& display : {QString(), u":4096"_s}) {
    SCOPED_TRACE(display.isEmpty() ? "no display named" : "a display nobody serves");
    QProcess& runner = start(stubRunner(), {}, u"en_US.UTF-8"_s, display);
    ASSERT_TRUE(runner.waitForFinished(10000));
    EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(runner.exitCode(), 1);
    const QStringList lines =
        QString::fromUtf8(runner.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"zelvo: cannot show a window: "_s)) << lines[0].toStdString();
  }
}

TEST_F(RunnerDesktopTest, ASceneGraphErrorEndsTheProgramWithOne) {
  const auto [process, window] = startStubWindow();
  ASSERT_TRUE(window);
  QProcess& runner = *process;
  tell(runner, "fail-scene-graph");
  ASSERT_TRUE(runner.waitForFinished(5000));
  EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(runner.exitCode(), 1);
  // One line, whatever the message held.
  const QList<QByteArray> lines = runner.readAllStandardError().split('\n');
  EXPECT_TRUE(lines.contains("zelvo: no graphics context for the window"));
}

const QStringList kQtOptions{u"-reverse"_s, u"-qwindowtitle"_s, u"Hacked"_s, u"-platform"_s,
                             u"offscreen"_s};

TEST_F(RunnerDesktopTest, TheApplicationGetsEveryArgumentAndQtActsOnNone) {
  QProcess& runner = start(stubRunner(), kQtOptions);
  std::vector<std::string> report;
  for (int line = 0; line < 9; ++line)
    report.push_back(nextLine(runner));
  EXPECT_EQ(report,
            (std::vector<std::string>{"arguments 5", "argument -reverse", "argument -qwindowtitle",
                                      "argument Hacked", "argument -platform", "argument offscreen",
                                      "platform xcb", "direction ltr", "title Zelvo"}));
}

TEST_F(RunnerDesktopTest, TheProgramKeepsItsWindowUnderQtOptionsAndEndsWithZeroWhenClosed) {
  QProcess& runner = start(kProgram, kQtOptions);
  const std::optional<WindowId> window = waitForShownWindow(u"Zelvo"_s, kAppStartMs);
  ASSERT_TRUE(window);
  EXPECT_FALSE(desktop.windowTitled(u"Hacked"_s));
  closeAndExpectExit0(runner, *window);
}

}  // namespace
}  // namespace zelvo::runner

// The player against a bare libmpv client, under Xvfb:
//
//   xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb build/<dir>/bench/player_bench
//     [--quick] [--opens N] [--zaps N] [--runs N] [--cpu-seconds S] [--memory-seconds S] [--help]
//
// Three players play the same 1080p clips from the same loopback server in windows of 1280x720:
//   bare    the smallest libmpv client: the engine's options, libmpv's OpenGL render API straight
//           into a plain OpenGL window (bare_mpv_player.h);
//   engine  the application's engine, made by its factory, in the bare client's window;
//   view    the application's engine in the application's video view, in a Qt Quick window.
// All three play their sound into libmpv's null audio output (kBenchAudioOutput).
// A frame counts as presented once it was swapped onto the screen; a clip's frames are told apart
// by the colour of a box over the picture's middle (player_bench_clips.sh), read back from the
// window's buffer before each swap.
//
// Measured --runs times (3), every player in a process of its own each time, the players' order
// turning from run to run, so that a busy spell of a shared machine falls on each player alike:
//   open     open() to the first frame of the file, a new player each time (--opens, 10 a run);
//   zap      open() of the other live channel to its first frame, on one player (--zaps, 10 a
//            run);
//   cpu      the process's processor time over 20 s of the 1080p file (--cpu-seconds), and that
//            time over the frames presented meanwhile: a player that presents fewer of the
//            file's frames (one that falls behind on a busy machine drops them) does less work,
//            which the time a frame does not take for a saving;
//   memory   the highest resident memory over 60 s of a 1080p live channel sent at its pace
//            (--memory-seconds), and its growth over the resident memory with the player's window
//            up before open().
// Prints every figure, then the medians over all runs and each one's ratio to the bare client's
// against the targets: open and zap at most 1.3 times, processor time (in all and a frame) at most
// 1.1 times, memory at most 1.2 times. libmpv's own part of an open or a zap (reading the stream's start, trying the decoders
// and the sound outputs) varies by tens of milliseconds from one to the next, so a median needs
// several runs' figures. --quick runs 3 opens, 3 zaps, one run of 5 s and one of 10 s, for a
// first look.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bare_mpv_player.h"
#include "bench/frame_bench.h"
#include "bench/player_bench_engine.h"
#include "bench/player_bench_server.h"
#include "bench/player_bench_tasks.h"
#include "bench/player_bench_view.h"
#include "core/providers/providers.h"
#include "support/media/media_clips.h"

namespace zelvo::bench {
namespace {

const QSize kWindowSize{1280, 720};

constexpr const char* kUsage =
    "usage: player_bench [--quick] [--opens N] [--zaps N] [--runs N] [--cpu-seconds S]\n"
    "                    [--memory-seconds S]\n"
    "Runs the bare libmpv client, the engine and the video view side by side under X11.\n"
    "  --opens N           opens a run, a new player each (10)\n"
    "  --zaps N            zaps a run between two live channels on one player (10)\n"
    "  --runs N            runs of every measure, the players' order turning (3)\n"
    "  --cpu-seconds S     playback a processor-time run measures (20)\n"
    "  --memory-seconds S  playback of a live channel a memory run measures (60)\n"
    "  --quick             3 opens, 3 zaps, one run of 5 s and of 10 s\n";

struct Settings {
  bool help = false;
  int opens = 10;
  int zaps = 10;
  int runs = 3;
  int cpuSeconds = 20;
  int memorySeconds = 60;
};

struct Target {
  const char* measure;
  const char* title;
  const char* unit;
  double limit;  // the highest ratio to the bare client's median that meets the target
};

constexpr Target kTargets[] = {
    {"open", "open() to first frame", "ms", 1.3},
    {"zap", "zap to first frame", "ms", 1.3},
    {"cpu", "processor time", "ms", 1.1},
    {"cpuFrame", "processor time a presented frame", "ms", 1.1},
    {"peak", "peak resident", "kB", 1.2},
    {"growth", "peak resident over the window's", "kB", 1.2},
};

const QStringList kPlayers{QStringLiteral("bare"), QStringLiteral("engine"),
                           QStringLiteral("view")};

// The cache folder of the application's engine factory, for the bare client too.
QString playerCacheFolder() {
  return QDir::temp().filePath(QStringLiteral("zelvo_player_cache"));
}

// ---- In the player's process ----

PlayerMaker playerMaker(const QString& name, Providers& providers) {
  const PlayerEngineFactory& factory = providers.get(playerEngineFactoryProvider);
  if (name == QStringLiteral("bare")) {
    return [] { return std::make_unique<BareMpvPlayer>(kWindowSize, playerCacheFolder()); };
  }
  if (name == QStringLiteral("engine")) {
    return [&factory] { return std::make_unique<EngineInBareWindowPlayer>(kWindowSize, factory); };
  }
  if (name == QStringLiteral("view")) {
    return [&factory] { return std::make_unique<ViewPlayer>(kWindowSize, factory); };
  }
  throw std::runtime_error("no player named " + name.toStdString());
}

std::string joined(const std::vector<double>& values) {
  std::string text;
  for (const double value : values) {
    text += ' ' + std::to_string(value);
  }
  return text;
}

// Prints one line: the task's name and its figures.
int runPlayer(const QString& name, const QString& task, int amount) {
  ensureGuiApplication();
  BenchServer server;
  const BenchClips& clips = server.clips();
  Providers providers;
  const PlayerMaker makePlayer = playerMaker(name, providers);
  std::string line;
  if (task == QStringLiteral("open")) {
    line = joined(measureOpens(makePlayer, clips.vod, BoxColour::Lime, amount));
  } else if (task == QStringLiteral("zap")) {
    line = joined(measureZaps(makePlayer, clips.liveRed, BoxColour::Red, clips.liveBlue,
                              BoxColour::Blue, amount));
  } else if (task == QStringLiteral("cpu")) {
    const CpuFigure figure =
        measureCpu(makePlayer, clips.vod, BoxColour::Lime, std::chrono::seconds(amount));
    line = joined({figure.cpuMs, double(figure.frames)});
  } else if (task == QStringLiteral("memory")) {
    const MemoryFigure figure =
        measureMemory(makePlayer, clips.liveLong, BoxColour::Yellow, std::chrono::seconds(amount));
    line = joined({figure.peakKb, figure.peakKb - figure.baselineKb, double(figure.frames)});
  } else {
    throw std::runtime_error("no task named " + task.toStdString());
  }
  std::printf("%s%s\n", task.toUtf8().constData(), line.c_str());
  return 0;
}

// ---- In the benchmark's own process ----

using Figures = std::map<QString, std::map<QString, std::vector<double>>>;  // measure, player

std::vector<double> runInProcess(const QString& player, const QString& task, int amount) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--player"), player, task, QString::number(amount)});
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    throw std::runtime_error(player.toStdString() + " failed at " + task.toStdString());
  }
  const QStringList fields =
      QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
  std::vector<double> values;
  for (qsizetype index = 1; index < fields.size(); ++index) {
    values.push_back(fields[index].toDouble());
  }
  return values;
}

void printFigures(const QString& player, const QString& task, const std::vector<double>& values) {
  std::printf("%-6s %-6s", player.toUtf8().constData(), task.toUtf8().constData());
  for (const double value : values) {
    std::printf(" %.1f", value);
  }
  std::printf("\n");
  std::fflush(stdout);
}

// The players in the order of this run: each one first in turn.
QStringList inTurn(int run) {
  QStringList players = kPlayers;
  for (int shift = 0; shift < run % players.size(); ++shift) {
    players.append(players.takeFirst());
  }
  return players;
}

void measureLatency(const Settings& settings, Figures& figures) {
  for (int run = 0; run < settings.runs; ++run) {
    for (const auto& [task, count] : {std::pair{QStringLiteral("open"), settings.opens},
                                      std::pair{QStringLiteral("zap"), settings.zaps}}) {
      for (const QString& player : inTurn(run)) {
        const std::vector<double> times = runInProcess(player, task, count);
        printFigures(player, task, times);
        std::vector<double>& all = figures[task][player];
        all.insert(all.end(), times.begin(), times.end());
      }
    }
  }
}

void measureLoad(const Settings& settings, Figures& figures) {
  for (int run = 0; run < settings.runs; ++run) {
    for (const QString& player : inTurn(run)) {
      const std::vector<double> cpu =
          runInProcess(player, QStringLiteral("cpu"), settings.cpuSeconds);
      printFigures(player, QStringLiteral("cpu"), cpu);
      figures[QStringLiteral("cpu")][player].push_back(cpu.at(0));
      figures[QStringLiteral("cpuFrame")][player].push_back(cpu.at(0) / std::max(cpu.at(1), 1.0));
    }
  }
  for (int run = 0; run < settings.runs; ++run) {
    for (const QString& player : inTurn(run)) {
      const std::vector<double> memory =
          runInProcess(player, QStringLiteral("memory"), settings.memorySeconds);
      printFigures(player, QStringLiteral("memory"), memory);
      figures[QStringLiteral("peak")][player].push_back(memory.at(0));
      figures[QStringLiteral("growth")][player].push_back(memory.at(1));
    }
  }
}

void printSummary(const Figures& figures) {
  for (const Target& target : kTargets) {
    const auto& byPlayer = figures.at(QString::fromLatin1(target.measure));
    const double bare = median(byPlayer.at(QStringLiteral("bare")));
    std::printf("%s, median: bare %.1f %s", target.title, bare, target.unit);
    for (const QString& player : kPlayers.mid(1)) {
      const double value = median(byPlayer.at(player));
      const double ratio = value / bare;
      std::printf("; %s %.1f %s, %.2fx (target <= %.1fx: %s)", player.toUtf8().constData(), value,
                  target.unit, ratio, target.limit, ratio <= target.limit ? "met" : "missed");
    }
    std::printf("\n");
  }
}

QString loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

void makeClips() {
  const int status = QProcess::execute(
      QStringLiteral("bash"),
      {QStringLiteral(ZELVO_PLAYER_CLIPS_SCRIPT), testing::mediaClipPath(QStringLiteral("bench"))});
  if (status != 0) {
    throw std::runtime_error("the clips could not be made");
  }
}

Settings readSettings(const QStringList& arguments) {
  Settings settings;
  for (qsizetype index = 1; index < arguments.size(); ++index) {
    const QString& name = arguments[index];
    if (name == QStringLiteral("--help")) {
      settings.help = true;
      continue;
    }
    if (name == QStringLiteral("--quick")) {
      settings = Settings{.help = settings.help,
                          .opens = 3,
                          .zaps = 3,
                          .runs = 1,
                          .cpuSeconds = 5,
                          .memorySeconds = 10};
      continue;
    }
    if (index + 1 >= arguments.size()) {
      throw std::runtime_error("no value after " + name.toStdString());
    }
    const int value = std::max(1, arguments[++index].toInt());
    if (name == QStringLiteral("--opens")) {
      settings.opens = value;
    } else if (name == QStringLiteral("--zaps")) {
      settings.zaps = value;
    } else if (name == QStringLiteral("--runs")) {
      settings.runs = value;
    } else if (name == QStringLiteral("--cpu-seconds")) {
      settings.cpuSeconds = value;
    } else if (name == QStringLiteral("--memory-seconds")) {
      settings.memorySeconds = value;
    } else {
      throw std::runtime_error("unknown option " + name.toStdString());
    }
  }
  return settings;
}

int runBenchmark(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  const Settings settings = readSettings(QCoreApplication::arguments());
  if (settings.help) {
    std::printf("%s", kUsage);
    return 0;
  }
  makeClips();
  std::printf("load average before: %s\n", loadAverage().toUtf8().constData());
  Figures figures;
  measureLatency(settings, figures);
  measureLoad(settings, figures);
  std::printf("load average after: %s\n", loadAverage().toUtf8().constData());
  printSummary(figures);
  return 0;
}

}  // namespace
}  // namespace zelvo::bench

int main(int argc, char** argv) {
  try {
    if (argc == 5 && std::string(argv[1]) == "--player") {
      return zelvo::bench::runPlayer(QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]),
                                     std::atoi(argv[4]));
    }
    return zelvo::bench::runBenchmark(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "player_bench: %s\n", error.what());
    return 1;
  }
}

// Start-up of the program against the smallest Qt Quick program, under Xvfb without a window
// manager:
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/<dir>/bench/startup_bench [RUNS]
//
// Starts `zelvo` and the peer (startup_peer) in turn, RUNS times each (20 by default). A start's
// first frame is the moment its window turns opaque (_NET_WM_WINDOW_OPACITY reaching fully
// opaque): both reveal their window that way at its first presented frame. Two seconds later the
// resident memory of the process is read, then the window is closed. Prints every run and the
// medians, the ratio of the medians against 1.3, and the memory against 1.3 × the peer's plus the
// bytes of the bundled fonts (which the application loads and the peer does not).
//
// At the same moment the resident memory is read by mapping (/proc/PID/smaps): the mappings whose
// median differs most between the two programs are printed, so that what the program holds over
// the peer is seen by library, heap and anonymous memory.
//
// Both programs run with their start-up trace on (core/time/startup_trace.h): each step they mark
// on the way to the first frame is printed as the median time since the start, for both, with
// the step's own share (the time since the step before it) and, for the first frame, the number
// of items it shows.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr unsigned long kOpaque = 0xFFFFFFFFul;
constexpr auto kFirstFrameTimeout = 60s;
constexpr double kTarget = 1.3;
constexpr char kTracePrefix[] = "zelvo.startup: ";

// A step of the start-up trace: when, in milliseconds since the start, and the number it gave.
struct Step {
  std::string name;
  double ms = 0;
  int detail = -1;
};

// Resident kilobytes by mapping: a file's path, "[heap]", "[anonymous]" and so on.
using ResidentByMapping = std::map<std::string, long>;

struct Run {
  double firstFrameMs = 0;
  long residentKb = 0;
  ResidentByMapping byMapping;
  std::vector<Step> steps;
};

struct Program {
  std::string name;
  std::string path;
  std::string runtimeFolder;  // the runner's single-instance lock and socket live here
  std::string traceFile;      // the program's standard error, where its trace goes
};

int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

pid_t spawn(const Program& program) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_RUNTIME_DIR", program.runtimeFolder.c_str(), 1);
    setenv("LANG", "en_US.UTF-8", 1);
    unsetenv("LC_ALL");
    setenv("QT_LOGGING_RULES", "zelvo.startup.debug=true", 1);
    if (std::freopen(program.traceFile.c_str(), "w", stderr) == nullptr)
      _exit(127);
    execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

std::optional<unsigned long> cardinal(Display* display, Window window, Atom property) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr)
    return std::nullopt;
  std::optional<unsigned long> value;
  if (format == 32 && count == 1)
    // Xlib widens the 32-bit item to a long, with its sign: keep the low 32 bits.
    value = static_cast<unsigned long>(*reinterpret_cast<long*>(data)) & 0xFFFFFFFFul;
  XFree(data);
  return value;
}

bool belongsTo(Display* display, Window window, pid_t pid, Atom pidAtom) {
  const std::optional<unsigned long> owner = cardinal(display, window, pidAtom);
  return owner && static_cast<pid_t>(*owner) == pid;
}

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0)
      return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

ResidentByMapping residentByMapping(pid_t pid) {
  ResidentByMapping resident;
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  std::string line;
  std::string mapping;
  while (std::getline(smaps, line)) {
    if (line.rfind("Rss:", 0) == 0) {
      resident[mapping] += std::strtol(line.c_str() + 4, nullptr, 10);
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
               line.find('-') < line.find(' ')) {
      // "start-end perms offset device inode   path": the path is the sixth field, if any.
      std::istringstream fields(line);
      std::string skipped;
      for (int field = 0; field < 5; ++field)
        fields >> skipped;
      mapping.clear();
      std::getline(fields >> std::ws, mapping);
      if (mapping.empty())
        mapping = "[anonymous]";
    }
  }
  return resident;
}

void requestClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

void awaitExit(pid_t pid) {
  for (int tries = 0; tries < 500; ++tries) {
    if (waitpid(pid, nullptr, WNOHANG) == pid)
      return;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// The steps the program wrote to its trace, by the time since `started` (both read the same
// monotonic clock); its other lines are copied to standard error.
std::vector<Step> readTrace(const std::string& traceFile, Clock::time_point started) {
  const double origin =
      std::chrono::duration<double, std::milli>(started.time_since_epoch()).count();
  std::vector<Step> steps;
  std::ifstream trace(traceFile);
  std::string line;
  while (std::getline(trace, line)) {
    const size_t at = line.rfind(" at ");
    if (line.rfind(kTracePrefix, 0) != 0 || at == std::string::npos) {
      std::fprintf(stderr, "%s\n", line.c_str());
      continue;
    }
    Step step{line.substr(sizeof kTracePrefix - 1, at - (sizeof kTracePrefix - 1))};
    std::istringstream numbers(line.substr(at + 4));
    numbers >> step.ms >> step.detail;
    step.ms -= origin;
    steps.push_back(step);
  }
  return steps;
}

// One start: from fork to the window turning opaque, then the memory two seconds later.
std::optional<Run> measure(Display* display, const Program& program) {
  const Atom opacityAtom = XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False);
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);

  const auto started = Clock::now();
  const pid_t pid = spawn(program);
  std::optional<Window> revealed;
  std::vector<Window> watched;
  while (!revealed && Clock::now() - started < kFirstFrameTimeout) {
    if (XPending(display) == 0) {
      pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
      poll(&descriptor, 1, 5);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      const Window window = event.xcreatewindow.window;
      XSelectInput(display, window, PropertyChangeMask);
      watched.push_back(window);
      // The property may have been set before the selection took hold.
      if (belongsTo(display, window, pid, pidAtom) &&
          cardinal(display, window, opacityAtom) == kOpaque)
        revealed = window;
    } else if (event.type == PropertyNotify && event.xproperty.atom == opacityAtom &&
               cardinal(display, event.xproperty.window, opacityAtom) == kOpaque &&
               belongsTo(display, event.xproperty.window, pid, pidAtom)) {
      revealed = event.xproperty.window;
    }
  }
  const auto firstFrame = Clock::now();
  XSelectInput(display, root, NoEventMask);
  for (const Window window : watched)
    XSelectInput(display, window, NoEventMask);

  std::optional<Run> run;
  if (revealed) {
    std::this_thread::sleep_for(2s);
    run = Run{std::chrono::duration<double, std::milli>(firstFrame - started).count(),
              residentKb(pid),
              residentByMapping(pid),
              {}};
    requestClose(display, *revealed);
  } else {
    std::fprintf(stderr, "%s showed no opaque window\n", program.name.c_str());
    kill(pid, SIGTERM);
  }
  awaitExit(pid);
  XSync(display, True);
  if (run) {
    run->steps = readTrace(program.traceFile, started);
    run->steps.push_back({"window opaque (seen here)", run->firstFrameMs});
  }
  return run;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A step's median time since the start, the median of its share (the time since the program's
// step before it) and the median number it gave, over the runs that marked it.
struct StepSummary {
  double ms = 0;
  double shareMs = 0;
  int detail = -1;
};

std::optional<StepSummary> summarise(const std::vector<Run>& runs, const std::string& name) {
  std::vector<double> times;
  std::vector<double> shares;
  std::vector<int> details;
  for (const Run& run : runs) {
    double before = 0;
    for (const Step& step : run.steps) {
      if (step.name == name) {
        times.push_back(step.ms);
        shares.push_back(step.ms - before);
        details.push_back(step.detail);
        break;
      }
      before = step.ms;
    }
  }
  if (times.empty())
    return std::nullopt;
  return StepSummary{median(times), median(shares), median(details)};
}

std::string describe(const std::optional<StepSummary>& summary) {
  if (!summary)
    return "";
  char text[64];
  std::snprintf(text, sizeof text, "%7.1f (%+6.1f)", summary->ms, summary->shareMs);
  std::string described = text;
  if (summary->detail >= 0)
    described += " " + std::to_string(summary->detail) + " items";
  return described;
}

// Every step either program marked, in the order the program marked them, the peer's own after.
void printSteps(const std::vector<Run>& zelvo, const std::vector<Run>& peer) {
  std::vector<std::string> names;
  for (const std::vector<Run>* runs : {&zelvo, &peer}) {
    for (const Run& run : *runs) {
      for (const Step& step : run.steps) {
        if (std::find(names.begin(), names.end(), step.name) == names.end())
          names.push_back(step.name);
      }
    }
  }
  std::printf("steps, median ms since the start (+ since the step before):\n");
  std::printf("  %-30s %-30s %s\n", "step", "zelvo", "peer");
  for (const std::string& name : names) {
    std::printf("  %-30s %-30s %s\n", name.c_str(), describe(summarise(zelvo, name)).c_str(),
                describe(summarise(peer, name)).c_str());
  }
}

// The mappings whose median resident memory differs most between the program and the peer.
void printMappings(const std::vector<Run>& zelvo, const std::vector<Run>& peer) {
  constexpr size_t kShown = 25;
  const auto medianOf = [](const std::vector<Run>& runs, const std::string& mapping) {
    std::vector<long> kb;
    for (const Run& run : runs) {
      const auto found = run.byMapping.find(mapping);
      kb.push_back(found == run.byMapping.end() ? 0 : found->second);
    }
    return median(kb);
  };
  std::vector<std::string> mappings;
  for (const std::vector<Run>* runs : {&zelvo, &peer}) {
    for (const Run& run : *runs) {
      for (const auto& [mapping, kb] : run.byMapping) {
        if (std::find(mappings.begin(), mappings.end(), mapping) == mappings.end())
          mappings.push_back(mapping);
      }
    }
  }
  struct Row {
    std::string mapping;
    long zelvoKb;
    long peerKb;
  };
  std::vector<Row> rows;
  for (const std::string& mapping : mappings)
    rows.push_back({mapping, medianOf(zelvo, mapping), medianOf(peer, mapping)});
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::abs(a.zelvoKb - a.peerKb) > std::abs(b.zelvoKb - b.peerKb);
  });
  std::printf("resident by mapping, median kB (the %zu that differ most):\n", kShown);
  std::printf("  %8s %8s %8s  %s\n", "zelvo", "peer", "over", "mapping");
  for (size_t index = 0; index < std::min(kShown, rows.size()); ++index) {
    const Row& row = rows[index];
    std::printf("  %8ld %8ld %+8ld  %s\n", row.zelvoKb, row.peerKb, row.zelvoKb - row.peerKb,
                row.mapping.c_str());
  }
}

long fontBytes() {
  long bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZELVO_FONTS_DIR)) {
    if (entry.path().extension() == ".ttf")
      bytes += static_cast<long>(entry.file_size());
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("no X display: run under xvfb-run\n", stderr);
    return 1;
  }
  XSetErrorHandler(ignoreErrors);
  char folderTemplate[] = "/tmp/zelvo-startup-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr)
    return 1;
  const std::string folder = folderTemplate;
  const std::vector<Program> programs{
      {"zelvo", ZELVO_PROGRAM, folder, folder + "/zelvo-trace.txt"},
      {"peer", ZELVO_PEER_PROGRAM, folder, folder + "/peer-trace.txt"}};

  std::vector<std::vector<Run>> results(programs.size());
  for (int round = 0; round < runs; ++round) {
    for (size_t index = 0; index < programs.size(); ++index) {
      const std::optional<Run> run = measure(display, programs[index]);
      if (!run)
        return 1;
      results[index].push_back(*run);
      std::printf("%-5s run %2d: first frame %7.1f ms, resident %7ld kB\n",
                  programs[index].name.c_str(), round + 1, run->firstFrameMs, run->residentKb);
    }
  }
  XCloseDisplay(display);
  std::filesystem::remove_all(folderTemplate);
  printSteps(results[0], results[1]);
  printMappings(results[0], results[1]);

  std::vector<double> frames[2];
  std::vector<long> memory[2];
  for (size_t index = 0; index < 2; ++index) {
    for (const Run& run : results[index]) {
      frames[index].push_back(run.firstFrameMs);
      memory[index].push_back(run.residentKb);
    }
  }
  const double zelvoFrame = median(frames[0]);
  const double peerFrame = median(frames[1]);
  const long zelvoKb = median(memory[0]);
  const long peerKb = median(memory[1]);
  const double ratio = zelvoFrame / peerFrame;
  const double memoryBudgetKb = kTarget * double(peerKb) + double(fontBytes()) / 1024;
  std::printf("first frame, median: zelvo %.1f ms, peer %.1f ms, ratio %.2f (target <= %.1f: %s)\n",
              zelvoFrame, peerFrame, ratio, kTarget, ratio <= kTarget ? "met" : "missed");
  std::printf(
      "resident 2 s later, median: zelvo %ld kB, peer %ld kB, ratio %.2f, budget %.0f kB = %.1f "
      "x peer + fonts (%s)\n",
      zelvoKb, peerKb, double(zelvoKb) / double(peerKb), memoryBudgetKb, kTarget,
      double(zelvoKb) <= memoryBudgetKb ? "met" : "missed");
  return 0;
}

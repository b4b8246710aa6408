#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace zelvo::engine {

// Keeps the platform's start quiet until it is known to have worked. Qt ends the process with an
// abort, after several lines of its own, when no platform plug-in starts (no display, a display
// that does not answer). While a guard lives, what Qt prints is held back; if Qt gives up, the
// program writes one line to standard error and exits with 1. When the guard goes, the held lines
// are printed as they would have been.
//
// Qt's message handler is one per process, so only one guard may live at a time.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();

  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

 private:
  struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
  };

  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
  [[noreturn]] void giveUp(const QString& fatalText) const;

  QtMessageHandler previous_;
  std::vector<HeldMessage> held_;
};

}  // namespace zelvo::engine

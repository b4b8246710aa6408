#include "engine/platform_start.h"

#include <QLatin1StringView>
#include <cstdio>
#include <cstdlib>

namespace zelvo::engine {
namespace {

// The guard that Qt's handler reports to: the handler is a plain function.
PlatformStartGuard* activeGuard = nullptr;

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(&hold)) {
  Q_ASSERT(activeGuard == nullptr);
  activeGuard = this;
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(previous_);
  activeGuard = nullptr;
  for (const HeldMessage& message : held_) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    previous_(message.type, context, message.text);
  }
}

void PlatformStartGuard::hold(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
  if (type == QtFatalMsg)
    activeGuard->giveUp(text);
  activeGuard->held_.push_back({.type = type,
                                .category = QByteArray(context.category ? context.category : ""),
                                .text = text});
}

void PlatformStartGuard::giveUp(const QString& fatalText) const {
  // The platform layer's own warning names the cause ("could not connect to display :1"); Qt's
  // closing words only say that no plug-in started.
  QString cause = fatalText;
  for (const HeldMessage& message : held_) {
    if (message.category.startsWith("qt.qpa") && message.type != QtDebugMsg) {
      cause = message.text;
      break;
    }
  }
  const QByteArray line = "zelvo: cannot show a window: " + cause.simplified().toUtf8() + '\n';
  std::fputs(line.constData(), stderr);
  std::fflush(stderr);
  // Nothing of Qt's half-made state may run its clean-up now.
  std::_Exit(1);
}

}  // namespace zelvo::engine

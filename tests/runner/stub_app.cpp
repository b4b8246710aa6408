// A stand-in for the application library, loaded by a copy of the runner in the desktop tests. It
// never sets a root view, so its window never draws content of its own. It reports on standard
// output what it was given (one fact a line) and serves commands read from standard input, one a
// line:
//   maximise              maximises the window
//   fullscreen true|1|x   calls "setFullScreen" on the window channel with {"value": <that>}
//                         (true is the bool; 1 the number; anything else a text) and prints
//                         "setFullScreen <reply>" with the reply as JSON ("null" for none)
//   fail-scene-graph      reports a scene graph error, as Qt does when it cannot draw
#include <unistd.h>

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonValue>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTextStream>
#include <QVariantMap>
#include <cstdio>

#include "engine/app_host.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void say(const QString& line) {
  std::fputs(line.toUtf8().append('\n').constData(), stdout);
  std::fflush(stdout);
}

QVariant fullScreenValue(const QString& word) {
  if (word == u"true"_s)
    return true;
  if (word == u"1"_s)
    return 1;
  return word;
}

QString replyText(const zelvo::engine::MethodResult& result) {
  using Kind = zelvo::engine::MethodResult::Kind;
  if (result.kind == Kind::notImplemented)
    return u"not-implemented"_s;
  if (result.kind == Kind::error)
    return u"error "_s + result.errorCode;
  return QString::fromUtf8(
      QJsonDocument::fromVariant(QVariantList{result.value}).toJson(QJsonDocument::Compact));
}

void serve(zelvo::engine::AppHost& host, const QString& command) {
  const QStringList words = command.split(u' ', Qt::SkipEmptyParts);
  if (words.value(0) == u"maximise"_s) {
    host.window().showMaximized();
  } else if (words.value(0) == u"fail-scene-graph"_s) {
    Q_EMIT host.window().sceneGraphError(QQuickWindow::ContextNotAvailable,
                                         u"no graphics context\nfor the window"_s);
  } else if (words.value(0) == u"fullscreen"_s) {
    host.channels().invoke(QString::fromLatin1(zelvo::engine::kWindowChannel), u"setFullScreen"_s,
                           QVariantMap{{u"value"_s, fullScreenValue(words.value(1))}},
                           [](const zelvo::engine::MethodResult& result) {
                             say(u"setFullScreen "_s + replyText(result));
                           });
  }
}

// Reads standard input line by line and serves each line; lives as long as the window.
class CommandReader : public QObject {
 public:
  explicit CommandReader(zelvo::engine::AppHost& host)
      : QObject(&host.window()), host_(host), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
  }

 private:
  void readAvailable() {
    char buffer[256];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0) {
      notifier_.setEnabled(false);
      return;
    }
    pending_.append(buffer, count);
    for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
      const QString command = QString::fromUtf8(pending_.first(end));
      pending_.remove(0, end + 1);
      serve(host_, command);
    }
  }

  zelvo::engine::AppHost& host_;
  QSocketNotifier notifier_;
  QByteArray pending_;
};

}  // namespace

extern "C" Q_DECL_EXPORT void zelvoAppMain(zelvo::engine::AppHost& host);

void zelvoAppMain(zelvo::engine::AppHost& host) {
  say(u"arguments %1"_s.arg(host.arguments().size()));
  for (const QString& argument : host.arguments())
    say(u"argument "_s + argument);
  say(u"platform "_s + QGuiApplication::platformName());
  say(u"direction "_s + (QGuiApplication::isRightToLeft() ? u"rtl"_s : u"ltr"_s));
  say(u"title "_s + host.window().title());
  new CommandReader(host);
}

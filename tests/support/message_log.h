#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

namespace zelvo::testing {

// Every message Qt prints while it lives, as "category: message". `rules`, when given, are set
// with QLoggingCategory::setFilterRules for as long (such as "zelvo.*=true" to enable our
// categories, which are off by default).
class MessageLog {
 public:
  explicit MessageLog(const QString& rules = {}) : rules_(rules) {
    if (!rules_.isEmpty()) {
      QLoggingCategory::setFilterRules(rules_);
    }
    previous_ = qInstallMessageHandler(&MessageLog::record);
  }
  ~MessageLog() {
    qInstallMessageHandler(previous_);
    if (!rules_.isEmpty()) {
      QLoggingCategory::setFilterRules(QString());
    }
    const QMutexLocker lock(&mutex());
    messages().clear();
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  static QStringList all() {
    const QMutexLocker lock(&mutex());
    return messages();
  }
  // Those of our own categories ("zelvo.*") only, so that Qt's own notices do not count.
  static QStringList ours() {
    QStringList lines = all();
    lines.removeIf([](const QString& line) { return !line.startsWith(u"zelvo."); });
    return lines;
  }

 private:
  static void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
    const QMutexLocker lock(&mutex());
    messages().append(QString::fromUtf8(context.category) + u": " + message);
  }
  static QMutex& mutex() {
    static QMutex instance;
    return instance;
  }
  static QStringList& messages() {
    static QStringList instance;
    return instance;
  }

  QString rules_;
  QtMessageHandler previous_ = nullptr;
};

}  // namespace zelvo::testing

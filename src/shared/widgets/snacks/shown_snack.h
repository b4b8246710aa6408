#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

#include "core/time/scheduler.h"
#include "shared/widgets/snacks/snack_tone.h"

namespace zelvo {

// What a snack says besides its icon and message. An empty `actionLabel` shows no action; a label
// without `onAction` shows the action dimmed and inert. Without `iconColor` the icon takes the
// tone's glyph colour.
struct SnackOptions {
  QString actionLabel;
  QColor iconColor;
  std::function<void()> onAction;
  SnackTone tone = SnackTone::neutral;
};

// One snack message from the moment it is shown until its view is gone:
//
//   shown (timer running) → dismissed (timer cancelled, the view runs its exit) → removed
//
// The 4-second timer, its action, a newer snack or a swipe dismisses it; its view removes it when
// the exit has run, or at once after a swipe. Dismissing a dismissed or removed snack does
// nothing, and it is removed at most once.
class ShownSnack : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvShownSnack)
  QML_UNCREATABLE("Snacks are shown with ZvSnackHost.showZvSnack")
  Q_PROPERTY(int icon READ icon CONSTANT)
  Q_PROPERTY(QString message READ message CONSTANT)
  Q_PROPERTY(int tone READ tone CONSTANT)
  Q_PROPERTY(QColor iconColor READ iconColor CONSTANT)
  Q_PROPERTY(QString actionLabel READ actionLabel CONSTANT)
  Q_PROPERTY(bool hasAction READ hasAction CONSTANT)
  Q_PROPERTY(qreal bottomOffset READ bottomOffset CONSTANT)
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(bool removed READ removed NOTIFY removedChanged)

 public:
  static constexpr std::chrono::milliseconds kShownFor{4000};

  // Starts the timer that dismisses it. `bottomOffset` is where it sits, worked out once by the
  // host when it was shown.
  ShownSnack(int icon, QString message, SnackOptions options, qreal bottomOffset,
             Scheduler& scheduler, QObject* parent = nullptr);

  // One of ZvIcons, as a number; a number that is no icon shows none.
  int icon() const { return icon_; }
  QString message() const { return message_; }
  int tone() const { return int(options_.tone); }
  QColor iconColor() const { return options_.iconColor; }
  QString actionLabel() const { return options_.actionLabel; }
  bool hasAction() const { return bool(options_.onAction); }
  qreal bottomOffset() const { return bottomOffset_; }
  bool shown() const { return shown_; }
  bool removed() const { return removed_; }

  Q_INVOKABLE void dismiss();
  // Called by the view when its exit has run, or at once after a swipe; dismisses first if need
  // be.
  Q_INVOKABLE void remove();
  // The action label's tap: dismisses, then calls onAction. Only a shown snack acts, so a second
  // tap during the exit does not run the action again.
  Q_INVOKABLE void act();

 Q_SIGNALS:
  void shownChanged();
  void removedChanged();

 private:
  int icon_;
  QString message_;
  SnackOptions options_;
  qreal bottomOffset_;
  bool shown_ = true;
  bool removed_ = false;
  TimerHandle timer_;
};

}  // namespace zelvo

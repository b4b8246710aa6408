#include "shared/widgets/snacks/shown_snack.h"

#include <utility>

namespace zelvo {

ShownSnack::ShownSnack(int icon, QString message, SnackOptions options, qreal bottomOffset,
                       Scheduler& scheduler, QObject* parent)
    : QObject(parent),
      icon_(icon),
      message_(std::move(message)),
      options_(std::move(options)),
      bottomOffset_(bottomOffset),
      timer_(scheduler.singleShot(kShownFor, [this] { dismiss(); })) {}

void ShownSnack::dismiss() {
  if (!shown_) {
    return;
  }
  timer_.cancel();
  shown_ = false;
  Q_EMIT shownChanged();
}

void ShownSnack::remove() {
  if (removed_) {
    return;
  }
  dismiss();
  removed_ = true;
  Q_EMIT removedChanged();
}

void ShownSnack::act() {
  if (!shown_ || !options_.onAction) {
    return;
  }
  // The callback may show another snack or end the view: copy it before anything else happens.
  const std::function<void()> onAction = options_.onAction;
  dismiss();
  onAction();
}

}  // namespace zelvo

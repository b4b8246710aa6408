/*
 * Holds the state of a page of component samples and turns taps into snacks. Changes of state
 * share the signal kitsChanged, so one change re-evaluates the bindings on all of these
 * properties.
 */
#include "features/dev/gallery_view_model.h"

#include <QColor>

#include "core/providers/providers.h"
#include "shared/design/design_tokens.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

void GalleryViewModel::onAttached(Providers& providers) {
  // Without the base call router_ stays null, and leave() and open() do nothing.
  DevPageModel::onAttached(providers);
  snacks_ = &providers.get(snackHostProvider);
}

void GalleryViewModel::toggleFavorite(const QString& number) {
  if (!favoriteChannels_.removeOne(number)) {
    favoriteChannels_.append(number);
  }
  Q_EMIT kitsChanged();
}

void GalleryViewModel::toast(const QString& text) const {
  if (snacks_ != nullptr) {
    snacks_->showZvSnack(ZvIcons::info, text, {.tone = SnackTone::info});
  }
}

void GalleryViewModel::deleteAnswered(const QVariant& answer) const {
  // Checking the type first means that a number 1 or the text "true" does not count as a yes.
  if (snacks_ == nullptr || answer.typeId() != QMetaType::Bool || !answer.toBool()) {
    return;
  }
  snacks_->showZvSnack(ZvIcons::trash, u"Account deleted"_s,
                       {.actionLabel = u"Undo"_s,
                        .iconColor = QColor::fromRgba(tokens::liveBadge),
                        .onAction = [] {},
                        .tone = SnackTone::neutral});
}

void GalleryViewModel::sortChosen(const QVariant& index) {
  bool chosen = false;
  const int value = index.toInt(&chosen);
  // A dismissed sheet's null is refused before its number is used, so it cannot pass for index 0,
  // which is a valid choice.
  if (!index.isValid() || index.isNull() || !chosen || value == sortIndex_) {
    return;
  }
  sortIndex_ = value;
  Q_EMIT kitsChanged();
}

}  // namespace zelvo

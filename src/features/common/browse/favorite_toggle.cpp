/*
 * Toggles a favourite in the library and, when that added it, offers an undo in a snack. The QML
 * type maps its own kind to the stored one and starts the shared coroutine detached, with itself
 * as the view to check afterwards. Everything taken from the providers is fetched before the
 * coroutine waits, so nothing after the wait touches them.
 */
#include "features/common/browse/favorite_toggle.h"

#include <memory>

#include "core/async/detached_task.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "shared/design/icons/icon_table.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/widgets/snacks/snack_host.h"

namespace zelvo {

namespace {

const QColor kHeartColor(0xC9, 0x3F, 0x0E);

ContentKind contentKindOf(FavoriteToggle::Kind kind) {
  switch (kind) {
    case FavoriteToggle::Live:
      return ContentKind::live;
    case FavoriteToggle::Movie:
      return ContentKind::movie;
    // Series leaves the switch for the shared return below, which gives the function a result on
    // every path.
    case FavoriteToggle::Series:
      break;
  }
  return ContentKind::series;
}

}  // namespace

QCoro::Task<> toggleFavoriteWithFeedback(QPointer<const QObject> view, Providers& providers,
                                         ContentKind kind, QString itemId) {
  // The account is read once, at the tap. A switch during the write changes neither the account
  // written to nor the one the undo uses.
  const QString accountId = providers.get(activeAccountIdProvider).value().value_or(QString());
  const std::shared_ptr<LibraryRepository> library = providers.share(libraryRepositoryProvider);
  const std::shared_ptr<SnackHost> snacks = providers.share(snackHostProvider);
  const std::unique_ptr<AppLocalizations> l10n =
      lookupAppLocalizations(providers.get(appLocaleProvider).resolvedLocaleName().value());

  auto toggle = library->toggleFavorite(accountId, kind, itemId);
  // True means the item is now a favourite, false that it was removed. An exception from the write
  // leaves the coroutine here, before any snack.
  const bool added = co_await toggle;
  if (!added || view.isNull()) {
    co_return;
  }
  // The undo is a second toggle of the same item. Its action holds copies and a share of the
  // library, so it works after this coroutine has ended and the view has gone.
  snacks->showZvSnack(ZvIcons::heartFill, l10n->addedToFavorites(),
                      {.actionLabel = l10n->undo(),
                       .iconColor = kHeartColor,
                       .onAction = [library, accountId, kind, itemId] {
                         // The undo stands on its own and tells nothing.
                         runDetached(library->toggleFavorite(accountId, kind, itemId),
                                     "favourite undo");
                       }});
}

void FavoriteToggle::toggle(Kind kind, const QString& itemId) {
  // Until the view is attached there are no providers to work with, so a tap does nothing.
  if (providers_ == nullptr) {
    return;
  }
  runDetached(toggleFavoriteWithFeedback(this, *providers_, contentKindOf(kind), itemId),
              "favourite toggle");
}

}  // namespace zelvo

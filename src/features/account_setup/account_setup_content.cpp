/*
 * Gathers one sync record, the active account and a language into a single comparable value for
 * the account-setup screen. The view, fade key, section lines and tiles are each worked out by a
 * helper. What is decided here is whether live TV is ready and which texts exist without a failure
 * or an account.
 */
#include "features/account_setup/account_setup_content.h"

#include "shared/format/failure_text.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

AccountSetupContent accountSetupContent(const AccountSync& sync,
                                        const std::optional<Account>& account,
                                        const AppLocalizations& l10n) {
  // Both failure texts come from this one copy. They are empty without a failure, and the detail
  // is also empty when the failure carries none.
  const std::optional<ZelvoFailure> failure = sync.catalog.failure();
  const SyncProgress& catalog = sync.catalog;
  return {
      .view = setupViewOf(sync),
      .fadeKey = setupFadeKeyOf(sync),
      .liveReady = catalog.live.phase == SectionPhase::ready,
      .failureBody = failure ? describeFailure(l10n, *failure) : QString(),
      .failureDetail = failure ? failureDetail(*failure).value_or(QString()) : QString(),
      .summaryBody = l10n.isConnectedAndSavedOnThisDevice(account ? account->name : QString()),
      .stats = setupStats(account, sync.guideDays, l10n),
      .sections = {{
          {.title = l10n.channelsLabel(), .line = setupSectionLine(catalog.live, l10n)},
          {.title = l10n.moviesSection(), .line = setupSectionLine(catalog.movies, l10n)},
          {.title = l10n.seriesSection(), .line = setupSectionLine(catalog.series, l10n)},
      }},
  };
}

}  // namespace zelvo

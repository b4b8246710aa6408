/*
 * Maps an account problem and a language to the complete set of things the problem view shows:
 * emblem, colours, texts, status row and two buttons. The public function at the end picks a
 * builder by the problem's kind, and each builder fills the whole result in one expression. Small
 * helpers choose the texts that depend on what the sync reported, falling back to the stored
 * account when the failure is absent or of another kind. Nothing is kept between calls, so the
 * caller has to build the content again when the problem or the language changes.
 */
#include "features/shell/account_problem/account_problem_content.h"

#include "data/credentials/file_secret_store.h"
#include "shared/design/design_tokens.h"
#include "shared/format/failure_text.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {
namespace {

// The discs behind the emblems: the emblem's hue, faint; a little stronger for wrong credentials.
constexpr int kDiscAlpha = 26;
constexpr int kCredentialsDiscAlpha = 36;

// The given alpha replaces the one in the token. It runs from 0 to 255, so 26 is about 10 % opaque
// and 36 about 14 %.
QColor withAlpha(QRgb colour, int alpha) {
  QColor result = QColor::fromRgba(colour);
  result.setAlpha(alpha);
  return result;
}

// Shared by the server and credentials views. The subscription view performs the same action under
// another label, so it builds its own button.
ProblemButton switchAccountButton(const AppLocalizations& l10n) {
  return {
      .label = l10n.switchAccount(), .icon = std::nullopt, .action = ProblemAction::switchAccount};
}

// Takes no problem, because nothing shown here depends on the account or the failure.
AccountProblemContent offlineContent(const AppLocalizations& l10n) {
  return {.emblem = ZvIcons::wifiOff,
          .emblemColor = QColor::fromRgba(tokens::warning),
          .discColor = withAlpha(tokens::warning, kDiscAlpha),
          .title = l10n.youreOffline(),
          .body = l10n.checkWiFiOrMobileData(),
          .status = std::nullopt,
          .countsDown = false,
          .primary = {.label = l10n.tryAgain(),
                      .icon = ZvIcons::refresh,
                      .action = ProblemAction::checkOnlineAndRetry},
          .secondary = {.label = l10n.networkSettings(),
                        .icon = std::nullopt,
                        .action = ProblemAction::openNetworkSettings}};
}

// The host named in the server-down sentence: the one that timed out, else the account's.
QString unansweredHost(const AccountProblem& problem) {
  if (problem.failure) {
    // Both conditions are needed: a timeout may come without a host, and then the account has to
    // name the server.
    if (const auto* timeout = problem.failure->as<ServerTimeoutFailure>();
        timeout && timeout->host) {
      return *timeout->host;
    }
  }
  // An account without a display host is called by its name instead.
  return problem.account.displayHost.value_or(problem.account.name);
}

// The one builder that sets countsDown, which makes the view model run its automatic retry while
// the view is active.
AccountProblemContent serverContent(const AccountProblem& problem, const AppLocalizations& l10n) {
  // A server problem without a failure is worded as a timeout. This also guards the dereference
  // below: describeFailure is reached only with a failure present, for example a
  // ServerErrorFailure.
  const bool timedOut = !problem.failure || problem.failure->is<ServerTimeoutFailure>();
  return {
      .emblem = ZvIcons::server,
      .emblemColor = QColor::fromRgba(tokens::errorLight),
      .discColor = withAlpha(tokens::error, kDiscAlpha),
      .title = l10n.serverIsntResponding(),
      .body = timedOut ? l10n.didntAnswerWithin10Seconds(unansweredHost(problem))
                       : describeFailure(l10n, *problem.failure),
      .status = std::nullopt,
      .countsDown = true,
      .primary = {.label = l10n.retryNow(), .icon = std::nullopt, .action = ProblemAction::retry},
      .secondary = switchAccountButton(l10n)};
}

// The day the subscription ended: the one the server reported, else the stored one.
std::optional<QDateTime> endDate(const AccountProblem& problem) {
  // The kind can be expired because of the stored status alone, while the failure is absent or
  // something else, such as a timeout. The stored date is used then, and also when the server's
  // refusal carries no date. The result can still be empty.
  if (problem.failure) {
    if (const auto* expired = problem.failure->as<AccountExpiredFailure>();
        expired && expired->expiresAt) {
      return expired->expiresAt;
    }
  }
  return problem.account.expiresAt;
}

// Disabled: the status the server gave, else the word "Disabled".
QString disabledTitle(const AccountProblem& problem, const AppLocalizations& l10n) {
  // Null when the account is disabled by its stored status and not by this failure. The pointer
  // refers into the problem, so it must not outlive it.
  const auto* disabled = problem.failure ? problem.failure->as<AccountDisabledFailure>() : nullptr;
  return l10n.theProviderHasDisabledThisAccount(disabled ? disabled->status : l10n.disabled());
}

// Expired: the account and the day it ended, when that day is known.
QString expiredBody(const AccountProblem& problem, const AppLocalizations& l10n) {
  const std::optional<QDateTime> ended = endDate(problem);
  return ended ? l10n.yourProviderReportsThatEndedOn(problem.account.name, Fmt::date(l10n, *ended))
               : l10n.thisSubscriptionHasExpired();
}

// Serves two kinds with one layout. A disabled account gets an empty body, since its title already
// carries the status.
AccountProblemContent subscriptionContent(const AccountProblem& problem,
                                          const AppLocalizations& l10n) {
  // Only expired and disabled are sent here, so whatever is not expired is treated as disabled.
  const bool expired = problem.kind == AccountProblemKind::expired;
  return {.emblem = ZvIcons::calendar,
          .emblemColor = QColor::fromRgba(tokens::warning),
          .discColor = withAlpha(tokens::warning, kDiscAlpha),
          .title = expired ? l10n.thisAccountHasExpired() : disabledTitle(problem, l10n),
          .body = expired ? expiredBody(problem, l10n) : QString(),
          .status = expired ? l10n.expired() : l10n.disabled(),
          .countsDown = false,
          .primary = {.label = l10n.refreshStatus(),
                      .icon = ZvIcons::refresh,
                      .action = ProblemAction::retry},
          .secondary = {.label = l10n.useAnotherAccount(),
                        .icon = std::nullopt,
                        .action = ProblemAction::switchAccount}};
}

// The sentence under "Sign-in no longer works": the unreadable secrets file when that is the cause.
QString credentialsBody(const AccountProblem& problem, const AppLocalizations& l10n) {
  // Asks for the file only when there is a failure to look into; with no file found, the sentence
  // about the user name and password is shown.
  const std::optional<QString> file =
      problem.failure ? unusableSecretFileOf(*problem.failure) : std::nullopt;
  return file ? l10n.passwordsFileCannotBeUsed(*file) : l10n.usernameOrPasswordIsIncorrect();
}

// Neither button retries the sync: one opens the account's form, the other leads to the list of
// accounts.
AccountProblemContent credentialsContent(const AccountProblem& problem,
                                         const AppLocalizations& l10n) {
  return {.emblem = ZvIcons::key,
          .emblemColor = QColor::fromRgba(tokens::errorLight),
          .discColor = withAlpha(tokens::error, kCredentialsDiscAlpha),
          .title = l10n.signInNoLongerWorks(),
          .body = credentialsBody(problem, l10n),
          .status = std::nullopt,
          .countsDown = false,
          .primary = {.label = l10n.editAccount(),
                      .icon = ZvIcons::edit,
                      .action = ProblemAction::editAccount},
          .secondary = switchAccountButton(l10n)};
}

}  // namespace

AccountProblemContent accountProblemContent(const AccountProblem& problem,
                                            const AppLocalizations& l10n) {
  // There is no default case, so a compiler that checks enum switches can point out a kind added
  // later.
  switch (problem.kind) {
    case AccountProblemKind::offline:
      return offlineContent(l10n);
    case AccountProblemKind::server:
      return serverContent(problem, l10n);
    case AccountProblemKind::expired:
    case AccountProblemKind::disabled:
      return subscriptionContent(problem, l10n);
    case AccountProblemKind::credentials:
      return credentialsContent(problem, l10n);
  }
  // Reached only with a value outside the named kinds; it gives every path a return value.
  return credentialsContent(problem, l10n);
}

}  // namespace zelvo

#include "shared/format/failure_text.h"

#include <variant>

#include "core/failure/failure.h"
#include "data/credentials/file_secret_store.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The sentence for each kind of failure.
struct Sentence {
  const AppLocalizations& l10n;

  QString operator()(const UnknownFailure&) const { return l10n.somethingWentWrong(); }
  QString operator()(const CancelledFailure&) const { return l10n.somethingWentWrong(); }
  QString operator()(const TlsFailure&) const { return l10n.secureConnectionFailed(); }
  QString operator()(const InvalidGuideFailure&) const { return l10n.theGuideCouldntBeRead(); }
  QString operator()(const InvalidPlaylistFailure&) const {
    return l10n.thisIsntAValidM3uPlaylist();
  }
  QString operator()(const NotIptvServerFailure&) const {
    return l10n.thisAddressDoesntLookLikeAnIptvServer();
  }
  QString operator()(const AccountDisabledFailure& failure) const {
    return l10n.theProviderHasDisabledThisAccount(failure.status);
  }
  QString operator()(const AccountExpiredFailure&) const {
    return l10n.thisSubscriptionHasExpired();
  }
  QString operator()(const InvalidCredentialsFailure&) const {
    return l10n.usernameOrPasswordIsIncorrect();
  }
  QString operator()(const AccessDeniedFailure& failure) const {
    return l10n.theProviderRefusedAccess(failure.statusCode);
  }
  QString operator()(const ServerErrorFailure& failure) const {
    return l10n.theProvidersServerHasAProblem(failure.statusCode);
  }
  QString operator()(const ServerTimeoutFailure& failure) const {
    const QString host = failure.host.value_or(u"\u2014"_s);
    return failure.phase == TimeoutPhase::Receiving ? l10n.didntAnswerWithin90Seconds(host)
                                                    : l10n.didntAnswerWithin10Seconds(host);
  }
  QString operator()(const ConnectionRefusedFailure&) const {
    return l10n.theServerRefusedTheConnection();
  }
  QString operator()(const HostNotFoundFailure&) const { return l10n.weCouldntFindThisServer(); }
  QString operator()(const OfflineFailure&) const { return l10n.checkWiFiOrMobileData(); }
};

// The detail line for each kind of failure. The lines are the same in both languages, so they
// come from the English messages.
struct Detail {
  const AppLocalizations& l10n;

  // `line`, followed by " · " and the host when the host is known.
  static QString withHost(const QString& line, const std::optional<QString>& host) {
    return host ? line + u" \u00B7 "_s + *host : line;
  }

  std::optional<QString> operator()(const InvalidGuideFailure& failure) const {
    return failure.message;
  }
  std::optional<QString> operator()(const InvalidPlaylistFailure& failure) const {
    return failure.message;
  }
  std::optional<QString> operator()(const NotIptvServerFailure& failure) const {
    return failure.message;
  }
  std::optional<QString> operator()(const AccessDeniedFailure& failure) const {
    return l10n.statusCodeDetail(failure.statusCode);
  }
  std::optional<QString> operator()(const ServerErrorFailure& failure) const {
    return l10n.statusCodeDetail(failure.statusCode);
  }
  std::optional<QString> operator()(const ServerTimeoutFailure& failure) const {
    return withHost(failure.phase == TimeoutPhase::Receiving ? l10n.timedOutAfter90S()
                                                             : l10n.timedOutAfter10S(),
                    failure.host);
  }
  std::optional<QString> operator()(const ConnectionRefusedFailure& failure) const {
    return withHost(l10n.connectionRefused(), failure.host);
  }
  std::optional<QString> operator()(const HostNotFoundFailure& failure) const {
    return withHost(l10n.dnsLookupFailed(), failure.host);
  }
  std::optional<QString> operator()(const auto&) const { return std::nullopt; }
};

}  // namespace

QString describeFailure(const AppLocalizations& l10n, const ZelvoFailure& failure) {
  if (const std::optional<QString> file = unusableSecretFileOf(failure)) {
    return l10n.passwordsFileCannotBeUsed(*file);
  }
  return std::visit(Sentence{l10n}, failure.kind());
}

std::optional<QString> failureDetail(const ZelvoFailure& failure) {
  static const AppLocalizationsEn english;
  return std::visit(Detail{english}, failure.kind());
}

}  // namespace zelvo

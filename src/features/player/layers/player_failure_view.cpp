#include "features/player/layers/player_failure_view.h"

#include <QRegularExpression>
#include <QUrl>

#include "shared/format/failure_text.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

namespace {

using namespace Qt::Literals::StringLiterals;

// Stands for an address whose host cannot be read.
const QString kUnknownHost = u"—"_s;

// The host and port of an address, as the failures of the data side name a server.
QString hostOf(const QString& address) {
  const QUrl url(address);
  if (url.host().isEmpty()) {
    return kUnknownHost;
  }
  return url.port() < 0 ? url.host() : url.host() + u':' + QString::number(url.port());
}

// The text with every address in it reduced to its host and port: the engine writes the address
// it failed to open into its texts, and a detail line is no place for a path or a query.
QString withHostsForAddresses(const QString& text) {
  static const QRegularExpression address(
      uR"([A-Za-z][A-Za-z0-9+.\-]*://[^\s"'<>]*[^\s"'<>.,;:!?)])"_s);
  QString result;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& match : address.globalMatch(text)) {
    result += QStringView(text).sliced(copied, match.capturedStart() - copied);
    result += hostOf(match.captured());
    copied = match.capturedEnd();
  }
  result += QStringView(text).sliced(copied);
  return result;
}

}  // namespace

PlayerFailureContent playerFailureContent(const AppLocalizations& l10n,
                                          const PlaybackError& error) {
  if (const ZelvoFailure* failure = std::get_if<ZelvoFailure>(&error)) {
    return {.title = l10n.cantPlayThisStream(),
            .body = describeFailure(l10n, *failure),
            .detail = failureDetail(*failure).value_or(QString())};
  }
  return {.title = l10n.cantPlayThisStream(),
          .body = l10n.providerDidntSendPlayableStream(),
          .detail = withHostsForAddresses(playbackErrorText(error))};
}

}  // namespace zelvo

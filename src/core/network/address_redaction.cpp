#include "core/network/address_redaction.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace zelvo {
namespace {

const QString kMask = QStringLiteral("***");

// Path segments of the Xtream stream paths that hold the user name and the password.
const QStringList kCredentialPaths{QStringLiteral("live"), QStringLiteral("movie"),
                                   QStringLiteral("series")};

// The segments of a path (as written, encoded) with the two after each Xtream marker masked.
QString maskPathSegments(const QString& path) {
  QStringList segments = path.split(QLatin1Char('/'));
  for (qsizetype index = 0; index < segments.size(); ++index) {
    if (kCredentialPaths.contains(segments[index])) {
      for (qsizetype masked = index + 1; masked <= index + 2 && masked < segments.size();
           ++masked) {
        if (!segments[masked].isEmpty()) {
          segments[masked] = kMask;
        }
      }
      index += 2;
    }
  }
  return segments.join(QLatin1Char('/'));
}

// One address as it may be shown: scheme, host, port and masked path.
QString cleanAddress(const QString& address) {
  static const QRegularExpression kParts(
      QStringLiteral(R"(^([A-Za-z][A-Za-z0-9+.\-]*://)(?:[^/?#@]*@)?([^/?#]*)([^?#]*))"));
  const QRegularExpressionMatch match = kParts.match(address);
  if (!match.hasMatch()) {
    return kMask;
  }
  return match.captured(1) + match.captured(2) + maskPathSegments(match.captured(3));
}

// The credentials of the opened address, decoded and as written.
QSet<QString> secretsOf(const QString& address) {
  QSet<QString> secrets;
  auto add = [&secrets](const QString& value) {
    if (!value.isEmpty()) {
      secrets.insert(value);
      secrets.insert(QString::fromUtf8(QUrl::toPercentEncoding(value)));
    }
  };
  const QUrl url(address);
  add(url.userName(QUrl::FullyDecoded));
  add(url.password(QUrl::FullyDecoded));
  add(url.userName(QUrl::FullyEncoded));
  add(url.password(QUrl::FullyEncoded));
  const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
  for (qsizetype index = 0; index < segments.size(); ++index) {
    if (kCredentialPaths.contains(segments[index])) {
      for (qsizetype secret = index + 1; secret <= index + 2 && secret < segments.size();
           ++secret) {
        add(segments[secret]);
        add(QUrl::fromPercentEncoding(segments[secret].toUtf8()));
      }
    }
  }
  for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
    add(value);
  }
  return secrets;
}

}  // namespace

QString redactAddresses(const QString& text, const QString& openedAddress) {
  static const QRegularExpression kAddress(QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://\S+)"));
  QString result;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& match : kAddress.globalMatch(text)) {
    result += text.mid(from, match.capturedStart() - from);
    result += cleanAddress(match.captured());
    from = match.capturedEnd();
  }
  result += text.mid(from);
  // Longest first, so that a secret holding another is masked whole.
  QStringList secrets = secretsOf(openedAddress).values();
  std::sort(secrets.begin(), secrets.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  for (const QString& secret : secrets) {
    result.replace(secret, kMask, Qt::CaseInsensitive);
  }
  return result;
}

}  // namespace zelvo

#include "core/network/address_redaction.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace zelvo {
namespace {

const QString kMask = QStringLiteral("***");

// Path segments of Xtream's stream paths that the user name and the password follow.
const QStringList kCredentialMarkers{QStringLiteral("live"), QStringLiteral("movie"),
                                     QStringLiteral("series"), QStringLiteral("timeshift"),
                                     QStringLiteral("hls")};

// Query items whose values are credentials, by name in any case.
const QStringList kCredentialQueryNames{QStringLiteral("username"), QStringLiteral("user"),
                                        QStringLiteral("password"), QStringLiteral("pass"),
                                        QStringLiteral("passwd"),   QStringLiteral("pwd"),
                                        QStringLiteral("token")};

bool isMarker(const QString& segment) {
  return kCredentialMarkers.contains(segment, Qt::CaseInsensitive);
}

// Which segments of a path (split at "/", as written) hold a user name or a password: the two
// after each Xtream marker ("/live/<user>/<password>/<id>.ts", "/timeshift/…", "/hls/…"), and the
// first two of a plain stream path "/<user>/<password>/<id>".
QList<qsizetype> credentialSegments(const QStringList& segments) {
  QList<qsizetype> found;
  for (qsizetype index = 0; index < segments.size(); ++index) {
    if (!isMarker(segments[index])) {
      continue;
    }
    for (qsizetype secret = index + 1; secret <= index + 2 && secret < segments.size(); ++secret) {
      if (!segments[secret].isEmpty()) {
        found.append(secret);
      }
    }
    index += 2;
  }
  static const QRegularExpression kStreamId(QStringLiteral(R"(^\d+(\..*)?$)"));
  const bool plainStreamPath = found.isEmpty() && segments.size() == 4 && segments[0].isEmpty() &&
                               !segments[1].isEmpty() && !segments[2].isEmpty() &&
                               kStreamId.match(segments[3]).hasMatch();
  if (plainStreamPath) {
    found = {1, 2};
  }
  return found;
}

// A path (as written, encoded) with its credential segments masked.
QString maskPathSegments(const QString& path) {
  QStringList segments = path.split(QLatin1Char('/'));
  for (const qsizetype index : credentialSegments(segments)) {
    segments[index] = kMask;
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

// A character that continues a word or a value: a secret that meets one at its edge is part of
// something longer and stays.
bool continuesValue(QChar character) {
  return character.isLetterOrNumber() || character == QLatin1Char('_');
}

bool isHexDigit(QChar character) {
  return character.isDigit() ||
         (character.toLower() >= QLatin1Char('a') && character.toLower() <= QLatin1Char('f'));
}

// Whether the occurrence of `secret` at [start, end) of `text` stands whole: no word or value
// goes on past an edge where the secret itself ends in a letter or digit. A percent escape
// before it ("%20") ends what came before.
bool standsWhole(const QString& text, const QString& secret, qsizetype start, qsizetype end) {
  const bool afterEscape = start >= 3 && text[start - 3] == QLatin1Char('%') &&
                           isHexDigit(text[start - 2]) && isHexDigit(text[start - 1]);
  const bool startIsWhole = start == 0 || !continuesValue(secret.front()) ||
                            !continuesValue(text[start - 1]) || afterEscape;
  const bool endIsWhole =
      end == text.size() || !continuesValue(secret.back()) || !continuesValue(text[end]);
  return startIsWhole && endIsWhole;
}

// Whether `span` shares a character with any of `spans`.
bool overlapsAny(const QList<TextSpan>& spans, const TextSpan& span) {
  return std::any_of(spans.begin(), spans.end(),
                     [&span](const TextSpan& taken) { return span.overlaps(taken); });
}

}  // namespace

QStringList addressCredentials(const QString& address) {
  QSet<QString> credentials;
  auto add = [&credentials](const QString& value) {
    if (!value.isEmpty()) {
      credentials.insert(value);
    }
  };
  const QUrl url(address);
  add(url.userName(QUrl::FullyDecoded));
  add(url.password(QUrl::FullyDecoded));
  add(url.userName(QUrl::FullyEncoded));
  add(url.password(QUrl::FullyEncoded));
  const QStringList segments = url.path(QUrl::FullyEncoded).split(QLatin1Char('/'));
  for (const qsizetype index : credentialSegments(segments)) {
    add(segments[index]);
    add(QUrl::fromPercentEncoding(segments[index].toUtf8()));
  }
  for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
    if (kCredentialQueryNames.contains(key, Qt::CaseInsensitive)) {
      add(value);
    }
  }
  return credentials.values();
}

QList<TextSpan> secretSpans(const QString& text, const QStringList& secrets) {
  QSet<QString> forms;
  for (const QString& secret : secrets) {
    if (!secret.isEmpty()) {
      forms.insert(secret);
      forms.insert(QString::fromUtf8(QUrl::toPercentEncoding(secret)));
    }
  }
  // Longest first, so that a secret holding another is found whole.
  QStringList ordered = forms.values();
  std::sort(ordered.begin(), ordered.end(), [](const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  QList<TextSpan> spans;
  for (const QString& secret : ordered) {
    qsizetype searched = 0;
    while (true) {
      const qsizetype start = text.indexOf(secret, searched, Qt::CaseInsensitive);
      if (start < 0) {
        break;
      }
      const qsizetype end = start + secret.size();
      if (standsWhole(text, secret, start, end) && !overlapsAny(spans, {start, end})) {
        spans.append({start, end});
        searched = end;
      } else {
        searched = start + 1;
      }
    }
  }
  std::sort(spans.begin(), spans.end(),
            [](const TextSpan& a, const TextSpan& b) { return a.start < b.start; });
  return spans;
}

QString maskSecrets(const QString& text, const QStringList& secrets, const QString& mask) {
  QString result;
  qsizetype copied = 0;
  for (const TextSpan& span : secretSpans(text, secrets)) {
    result += QStringView(text).sliced(copied, span.start - copied);
    result += mask;
    copied = span.end;
  }
  result += QStringView(text).sliced(copied);
  return result;
}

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
  return maskSecrets(result, addressCredentials(openedAddress), kMask);
}

}  // namespace zelvo

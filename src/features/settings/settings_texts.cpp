#include "features/settings/settings_texts.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

#include "core/network/address_redaction.h"
#include "features/common/browse/language_names.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr QChar kMinusSign(0x2212);
const QString kSecretMask = u"\u2022\u2022\u2022\u2022\u2022\u2022"_s;
constexpr qint64 kMinutesPerHour = 60;

QString subtitleSizeLabel(const AppLocalizations& l10n, SubtitleSize size) {
  switch (size) {
    case SubtitleSize::small:
      return l10n.sizeSmall();
    case SubtitleSize::medium:
      return l10n.sizeMedium();
    case SubtitleSize::large:
      return l10n.sizeLarge();
  }
  return l10n.sizeMedium();
}

QString subtitleStyleLabel(const AppLocalizations& l10n, SubtitleStyle style) {
  switch (style) {
    case SubtitleStyle::outline:
      return l10n.styleOutline();
    case SubtitleStyle::shadow:
      return l10n.styleShadow();
    case SubtitleStyle::box:
      return l10n.styleBox();
  }
  return l10n.styleOutline();
}

// A port worth showing: stated, and not the default of the address's scheme.
bool showsPort(const QUrl& url) {
  const int port = url.port();
  if (port < 0) {
    return false;
  }
  const QString scheme = url.scheme().toLower();
  return !(scheme == u"http"_s && port == 80) && !(scheme == u"https"_s && port == 443);
}

// What remains of a text that is no address once anything that could be a user name, a password
// or a query is cut away.
QString strippedText(const QString& text) {
  QString rest = text.left(text.indexOf(u'?') < 0 ? text.size() : text.indexOf(u'?'));
  const qsizetype at = rest.lastIndexOf(u'@');
  return at < 0 ? rest : rest.mid(at + 1);
}

// An address's host, a port other than its scheme's default and its path; a text that is no
// address keeps only what follows its last "@" and precedes its first "?".
QString addressWithoutCredentialParts(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid()) {
    return strippedText(address);
  }
  if (url.host().isEmpty()) {
    // No authority: a scheme-less "user:password@host/path" reads as a scheme and a path.
    return strippedText(url.path());
  }
  QString shown = url.host();
  if (showsPort(url)) {
    shown += u":"_s + QString::number(url.port());
  }
  return shown + url.path();
}

}  // namespace

QString languageValue(const AppLocalizations& l10n, const std::optional<QString>& localeCode) {
  if (localeCode == u"en"_s) {
    return u"English"_s;
  }
  if (localeCode == u"ar"_s) {
    return u"العربية"_s;
  }
  return l10n.systemDefault();
}

QString startScreenLabel(const AppLocalizations& l10n, StartScreen screen) {
  switch (screen) {
    case StartScreen::home:
      return l10n.home();
    case StartScreen::live:
      return l10n.liveTv();
    case StartScreen::movies:
      return l10n.movies();
    case StartScreen::series:
      return l10n.series();
    case StartScreen::favorites:
      return l10n.favorites();
  }
  return l10n.home();
}

QString audioValue(const AppLocalizations& l10n, const QStringList& codes) {
  if (codes.isEmpty()) {
    return l10n.autoOption();
  }
  if (codes.size() == 1) {
    return languageName(l10n, codes.first());
  }
  return l10n.thenLanguage(languageName(l10n, codes.at(0)), languageName(l10n, codes.at(1)));
}

QString subtitleValue(const AppLocalizations& l10n, SubtitleSize size, SubtitleStyle style) {
  return subtitleSizeLabel(l10n, size) + u" · "_s + subtitleStyleLabel(l10n, style).toLower();
}

QString qualityValue(const AppLocalizations& l10n, const QString& quality) {
  return quality == u"auto"_s ? l10n.autoOption() : quality + u"p"_s;
}

QString guideSourcesValue(const AppLocalizations& l10n, const QStringList& sources,
                          bool ownAddress) {
  return sources.isEmpty() ? l10n.none() : l10n.epgProviderSources(ownAddress ? 1 : 0);
}

QString guideUpdatedLine(const AppLocalizations& l10n, const std::optional<QDateTime>& updatedAt,
                         const QDateTime& now) {
  if (!updatedAt) {
    return l10n.notDownloadedYet();
  }
  const QDateTime local = updatedAt->toLocalTime();
  if (local.date() == now.toLocalTime().date()) {
    return l10n.lastUpdatedToday(Fmt::clock(local));
  }
  return l10n.lastUpdated(Fmt::relative(l10n, local, now), Fmt::clock(local));
}

QString signedNumber(qint64 number) {
  return number < 0 ? QString(kMinusSign) + QString::number(-number)
                    : u"+"_s + QString::number(number);
}

QString guideShiftValue(const AppLocalizations& l10n, qint64 shiftMinutes) {
  return l10n.hoursShift(signedNumber(shiftMinutes / kMinutesPerHour));
}

QString parentalSubtitle(const AppLocalizations& l10n, bool pinSet, qint64 categoryLocks) {
  return pinSet ? l10n.pinOnCategoriesLocked(static_cast<int>(categoryLocks)) : l10n.pinOffHint();
}

QString accountKindLine(const AppLocalizations& l10n, const Account& account) {
  QString kind;
  switch (account.kind) {
    case AccountKind::xtream:
      kind = u"Xtream Codes"_s;
      break;
    case AccountKind::m3u:
      kind = l10n.m3uPlaylist();
      break;
    case AccountKind::file:
      kind = l10n.playlistFile();
      break;
  }
  if (!account.expiresAt) {
    return kind;
  }
  return kind + u" · "_s + l10n.expires(Fmt::date(l10n, account.expiresAt->toLocalTime()));
}

QString accountCountsLine(const AppLocalizations& l10n, const Account& account) {
  return l10n.accountCounts(Fmt::count(account.liveCount), Fmt::count(account.movieCount),
                            Fmt::count(account.seriesCount));
}

QString leftToRightIn(const AppLocalizations& l10n, const QString& text) {
  return l10n.localeName() == u"ar"_s ? u"\u2066"_s + text + u"\u2069"_s : text;
}

QString redactAddress(const QString& address, const QStringList& secrets) {
  return maskSecrets(addressWithoutCredentialParts(address), secrets, kSecretMask);
}

MaskedAddress maskAddressSecrets(const QString& address, const QStringList& secrets) {
  // The password after "scheme://user:" up to the "@", and the value of each "password=" item.
  static const QRegularExpression passwords(
      uR"(^[A-Za-z][A-Za-z0-9+.-]*://[^/?#@:]*:([^/?#@]+)@|[?&]password=([^&#]+))"_s,
      QRegularExpression::CaseInsensitiveOption);
  QList<TextSpan> spans;
  QRegularExpressionMatchIterator found = passwords.globalMatch(address);
  while (found.hasNext()) {
    const QRegularExpressionMatch match = found.next();
    const int group = match.hasCaptured(1) ? 1 : 2;
    spans.append({match.capturedStart(group), match.capturedEnd(group)});
  }
  // The account's own, wherever else they stand.
  const QList<TextSpan> passwordSpans = spans;
  for (const TextSpan& span : secretSpans(address, secrets)) {
    if (std::none_of(passwordSpans.begin(), passwordSpans.end(),
                     [&span](const TextSpan& taken) { return span.overlaps(taken); })) {
      spans.append(span);
    }
  }
  std::sort(spans.begin(), spans.end(),
            [](const TextSpan& a, const TextSpan& b) { return a.start < b.start; });
  MaskedAddress masked;
  qsizetype copied = 0;
  for (const TextSpan& span : spans) {
    masked.shown += address.mid(copied, span.start - copied) + kSecretMask;
    masked.secrets.append(address.mid(span.start, span.end - span.start));
    copied = span.end;
  }
  masked.shown += address.mid(copied);
  return masked;
}

QString unmaskAddress(const QString& typed, const MaskedAddress& masked) {
  QString text;
  qsizetype copied = 0;
  for (const QString& secret : masked.secrets) {
    const qsizetype mask = typed.indexOf(kSecretMask, copied);
    if (mask < 0) {
      break;
    }
    text += typed.mid(copied, mask - copied) + secret;
    copied = mask + kSecretMask.size();
  }
  return text + typed.mid(copied);
}

}  // namespace zelvo

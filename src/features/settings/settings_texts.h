#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "data/db/rows.h"
#include "data/settings/app_settings.h"

namespace zelvo {

class AppLocalizations;

// The short texts the settings rows show, each in the interface language of `l10n`.

// "English", "العربية", or the system default for no code or any other code.
QString languageValue(const AppLocalizations& l10n, const std::optional<QString>& localeCode);
QString startScreenLabel(const AppLocalizations& l10n, StartScreen screen);
// Auto for none, one language's name, or the first two names joined ("Arabic, then English").
QString audioValue(const AppLocalizations& l10n, const QStringList& codes);
// The size, then the style in lower case: "Medium · outline".
QString subtitleValue(const AppLocalizations& l10n, SubtitleSize size, SubtitleStyle style);
// Auto for "auto", else the height with "p": "1080p".
QString qualityValue(const AppLocalizations& l10n, const QString& quality);
// None without sources, else Provider, or Provider + 1 with an address of the user's own.
QString guideSourcesValue(const AppLocalizations& l10n, const QStringList& sources,
                          bool ownAddress);
// When the guide was last downloaded, against the local date of `now`.
QString guideUpdatedLine(const AppLocalizations& l10n, const std::optional<QDateTime>& updatedAt,
                         const QDateTime& now);
// A whole number with its sign: U+2212 below zero, "+" otherwise ("+0").
QString signedNumber(qint64 number);
// The account's guide shift in whole hours, truncated toward zero: "−2 h", "+1 h".
QString guideShiftValue(const AppLocalizations& l10n, qint64 shiftMinutes);
// The parental controls row's subtitle: PIN on with the number of category locks, or the hint.
QString parentalSubtitle(const AppLocalizations& l10n, bool pinSet, qint64 categoryLocks);
// "Xtream Codes", the playlist's kind, and the expiry date when the account has one.
QString accountKindLine(const AppLocalizations& l10n, const Account& account);
// The live, movie and series counts, with grouping commas.
QString accountCountsLine(const AppLocalizations& l10n, const Account& account);

// `text` kept left to right inside right-to-left text (sizes, version numbers): in an isolate
// where the interface reads right to left, as it is otherwise.
QString leftToRightIn(const AppLocalizations& l10n, const QString& text);

// An address as it may be shown: only its host, a port other than its scheme's default and its
// path, so that credentials in its user part or its query never show, with each of `secrets`
// (the account's, AccountCredentials::signInSecrets) masked wherever it stands whole in what is
// left. A text that is no address keeps only what follows its last "@" and precedes its first
// "?".
QString redactAddress(const QString& address, const QStringList& secrets = {});

// An address for a field that edits it: the password of its user part, the value of a query item
// "password" (any case) and each of `secrets` wherever else it stands whole replaced by a mask,
// with the secrets that were there, in order.
struct MaskedAddress {
  QString shown;
  QStringList secrets;
};
MaskedAddress maskAddressSecrets(const QString& address, const QStringList& secrets = {});
// The text typed over `masked.shown`, with each mask still in it given back its secret in order.
QString unmaskAddress(const QString& typed, const MaskedAddress& masked);

}  // namespace zelvo

/*
 * Turns the typed form into credentials and a display name, or into marks on the fields that
 * prevent it, and fills a form back from a stored account. Each mode's reader checks its fields
 * before it stops, so the user sees those marks together, and builds credentials only when there
 * are none. Playlist and guide addresses are kept with the same assumed scheme they were checked
 * with. Stored credentials hold no mode of their own here: it is derived from their type and from
 * whether they have a file path.
 */
#include "features/add_account/account_form.h"

#include <QUrl>

#include "core/failure/transport_error.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QString> presentText(const QString& text) {
  const QString trimmed = text.trimmed();
  return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// The address as it is checked and stored: "http://" in front when it names no scheme, as a
// server address gets it, so that what passed the check can be requested.
QString withScheme(const QString& address) {
  return address.contains(u"://"_s) ? address : u"http://"_s + address;
}

// Marks `key` when the address is not one: invalid when something was typed, else required.
void checkAddress(FieldMarks& marks, const QString& key, const QString& text) {
  const QString trimmed = text.trimmed();
  if (!isUrl(trimmed)) {
    marks.insert(key, trimmed.isEmpty() ? FieldMark::required : FieldMark::invalidUrl);
  }
}

// Marks `key` when an optional address was typed and is not one; gives the address with its
// scheme.
std::optional<QString> checkOptionalAddress(FieldMarks& marks, const QString& key,
                                            const QString& text) {
  const std::optional<QString> address = presentText(text);
  if (!address) {
    return std::nullopt;
  }
  if (!isUrl(*address)) {
    marks.insert(key, FieldMark::invalidUrl);
  }
  // An address just marked as invalid is returned too. Both callers stop at the marks before they
  // use it.
  return withScheme(*address);
}

FormCheck collectXtream(const AccountForm& form) {
  FieldMarks marks;
  checkAddress(marks, u"server"_s, form.server);
  if (form.username.trimmed().isEmpty()) {
    marks.insert(u"user"_s, FieldMark::required);
  }
  // The password is tested and stored untrimmed, unlike the user name, so spaces count as part of
  // it.
  if (form.password.isEmpty()) {
    marks.insert(u"pass"_s, FieldMark::required);
  }
  const std::optional<QString> guide = checkOptionalAddress(marks, u"epg"_s, form.xtreamGuide);
  if (!marks.isEmpty()) {
    return {.marks = marks, .account = std::nullopt};
  }
  // An optional lets the credentials be built inside the try block and used after it.
  std::optional<XtreamCredentials> parsed;
  try {
    parsed.emplace(normalizeServerUrl(form.server), form.username.trimmed(), form.password, guide);
  } catch (const FormatError&) {
    // An address can pass isUrl and still be rejected while the credentials are built; it then
    // gets the same mark as a mistyped one.
    marks.insert(u"server"_s, FieldMark::invalidUrl);
    return {.marks = marks, .account = std::nullopt};
  }
  XtreamCredentials credentials = *std::move(parsed);
  // The host is read before the credentials are moved into the result.
  QString name = presentText(form.name).value_or(credentials.displayHost());
  return {.marks = marks, .account = CollectedAccount{std::move(credentials), std::move(name)}};
}

FormCheck collectPlaylist(const AccountForm& form) {
  FieldMarks marks;
  const bool fromFile = form.mode == SourceMode::file;
  if (fromFile && !form.filePath) {
    marks.insert(u"file"_s, FieldMark::required);
  }
  if (!fromFile) {
    checkAddress(marks, u"url"_s, form.playlistUrl);
  }
  const std::optional<QString> guide = checkOptionalAddress(marks, u"m3uEpg"_s, form.playlistGuide);
  if (!marks.isEmpty()) {
    return {.marks = marks, .account = std::nullopt};
  }
  const std::optional<QString> name = presentText(form.playlistName);
  // In file mode this text has not been checked, and the address goes unused.
  const QString address = withScheme(form.playlistUrl.trimmed());
  if (!fromFile) {
    // The guide typed for the playlist goes along into the Xtream credentials, and a typed name
    // still comes before the host.
    if (auto xtream = XtreamCredentials::tryFromPlaylistUrl(address)) {
      XtreamCredentials credentials(normalizeServerUrl(xtream->serverUrl()), xtream->username(),
                                    xtream->password(), guide);
      QString displayName = name.value_or(credentials.displayHost());
      return {.marks = marks,
              .account = CollectedAccount{std::move(credentials), std::move(displayName)}};
    }
  }
  // Exactly one of address and file path is set. accountKindOf and formOfAccount rely on this, as
  // they recognise a file account by its path.
  PlaylistCredentials credentials(fromFile ? std::nullopt : std::optional(address),
                                  fromFile ? form.filePath : std::nullopt, guide);
  std::optional<QString> host = credentials.displayHost();
  // An empty host has to become none, or it would win over the file name in the fallback below.
  if (host && host->isEmpty()) {
    host.reset();
  }
  QString displayName = name.value_or(host.value_or(form.fileName.value_or(u"Playlist"_s)));
  return {.marks = marks,
          .account = CollectedAccount{std::move(credentials), std::move(displayName)}};
}

}  // namespace

QString markText(FieldMark mark, const AppLocalizations& l10n) {
  switch (mark) {
    case FieldMark::required:
      return l10n.required();
    case FieldMark::invalidUrl:
      return l10n.enterAValidUrl();
    case FieldMark::caseSensitive:
      return l10n.passwordsAreCaseSensitive();
    case FieldMark::marked:
      return {};
    case FieldMark::notAPlaylist:
      return l10n.thisIsntAValidM3uPlaylist();
    case FieldMark::tooLarge:
      return l10n.thisFileIsTooLargeToBeAnM3uPlaylist();
  }
  return {};
}

bool isUrl(const QString& text) {
  const QUrl url(withScheme(text), QUrl::TolerantMode);
  return url.isValid() && !url.host().isEmpty();
}

FormCheck collectAccount(const AccountForm& form) {
  return form.mode == SourceMode::xtream ? collectXtream(form) : collectPlaylist(form);
}

bool sameCredentials(const std::optional<AccountCredentials>& left,
                     const std::optional<AccountCredentials>& right) {
  // Two absent sides give false, so missing credentials do not count as the same.
  return left && right && left->encode() == right->encode();
}

AccountKind accountKindOf(const AccountCredentials& credentials) {
  if (credentials.is<XtreamCredentials>()) {
    return AccountKind::xtream;
  }
  // Whatever is not Xtream is taken to be a playlist, so the pointer is used without a test.
  return credentials.as<PlaylistCredentials>()->filePath() ? AccountKind::file : AccountKind::m3u;
}

QString playlistNameOfFile(const QString& fileName) {
  // Only one extension is removed: "a.m3u.m3u8" becomes "a.m3u".
  for (const QString& extension : {u".m3u"_s, u".m3u8"_s}) {
    if (fileName.endsWith(extension, Qt::CaseInsensitive)) {
      return fileName.chopped(extension.size());
    }
  }
  return fileName;
}

QString fileNameOfPath(const QString& path) {
  // In "lists/tv.m3u" the last separator is at 5, so the name starts at 6. Without a separator
  // both searches give -1 and the whole text is kept.
  return path.mid(qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1);
}

AccountForm formOfAccount(const Account& account,
                          const std::optional<AccountCredentials>& credentials) {
  if (!credentials) {
    // The mode keeps its default, Xtream, so the name goes into that mode's name field.
    return {.name = account.name};
  }
  if (const auto* xtream = credentials->as<XtreamCredentials>()) {
    return {.mode = SourceMode::xtream,
            .name = account.name,
            .server = xtream->serverUrl(),
            .username = xtream->username(),
            .password = xtream->password(),
            .xtreamGuide = xtream->epgUrl().value_or(QString()),
            .guideCardOpen = xtream->epgUrl().has_value()};
  }
  // Here the account's name fills the playlist name, the field collectPlaylist reads back. The
  // file name is taken from the stored path.
  const auto& playlist = *credentials->as<PlaylistCredentials>();
  const std::optional<QString>& path = playlist.filePath();
  return {.mode = path ? SourceMode::file : SourceMode::m3u,
          .playlistName = account.name,
          .playlistUrl = playlist.playlistUrl().value_or(QString()),
          .playlistGuide = playlist.epgUrl().value_or(QString()),
          .filePath = path,
          .fileName = path ? std::optional(fileNameOfPath(*path)) : std::nullopt};
}

}  // namespace zelvo

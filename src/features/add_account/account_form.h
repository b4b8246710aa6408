#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "data/credentials/account_credentials.h"
#include "data/db/data_enums.h"
#include "data/db/rows.h"

namespace zelvo {

class AppLocalizations;

// Where the new account's channels come from, in the order the form offers them.
enum class SourceMode { xtream, m3u, file };

// What a field's mark says. `marked` puts the field in the error look without a text under it;
// `notAPlaylist` and `tooLarge` say why a picked file was not taken.
enum class FieldMark { required, invalidUrl, caseSensitive, marked, notAPlaylist, tooLarge };

// The marks of the form by field key: "server", "user", "pass", "epg" (Xtream), "url", "m3uEpg"
// and "file" (playlists).
using FieldMarks = QMap<QString, FieldMark>;

// The text under a marked field; empty for `marked`.
QString markText(FieldMark mark, const AppLocalizations& l10n);

// Everything the user typed or picked, as one value.
struct AccountForm {
  SourceMode mode = SourceMode::xtream;
  QString name;
  QString server;
  QString username;
  QString password;
  QString xtreamGuide;
  QString playlistName;
  QString playlistUrl;
  QString playlistGuide;
  std::optional<QString> filePath;  // the imported copy of the chosen file
  std::optional<QString> fileName;  // the chosen file's own name
  bool guideCardOpen = false;

  friend bool operator==(const AccountForm&, const AccountForm&) = default;
};

// The credentials a valid form describes and the name the account gets.
struct CollectedAccount {
  AccountCredentials credentials;
  QString displayName;
};

struct FormCheck {
  FieldMarks marks;
  std::optional<CollectedAccount> account;  // none while a field is marked
};

// Whether the text names an address with a host; "http://" is assumed when it names no scheme.
bool isUrl(const QString& text);

// Validates the fields of the form's mode and builds its credentials. Addresses are kept with
// "http://" in front when they name no scheme, as they were checked. An M3U address of the
// Xtream "get.php" form becomes Xtream credentials of its server. Without a name, an account is
// named after its host (with the port), else after the chosen file, else "Playlist".
FormCheck collectAccount(const AccountForm& form);

// Whether both are present and encode to the same text; the display name takes no part.
bool sameCredentials(const std::optional<AccountCredentials>& left,
                     const std::optional<AccountCredentials>& right);

AccountKind accountKindOf(const AccountCredentials& credentials);

// The playlist name a chosen file suggests: its name without a final ".m3u" or ".m3u8" (in any
// case).
QString playlistNameOfFile(const QString& fileName);

// The last segment of a stored path, after its last "/" or "\".
QString fileNameOfPath(const QString& path);

// The form filled from a stored account, in the mode of its credentials; without credentials
// only the account's name is filled in.
AccountForm formOfAccount(const Account& account,
                          const std::optional<AccountCredentials>& credentials);

}  // namespace zelvo

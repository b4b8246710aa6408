#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/json/json_value.h"

namespace zelvo {

// A stored credential record of the wrong shape: not a JSON object, or a field of the wrong
// kind. Unlike a FormatError (not JSON, an unknown credential type, an unusable server address),
// which reading from storage treats as "no credentials", this error reaches the caller. Its text
// names the field, never a value.
class CredentialTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The canonical form of an Xtream server address: white space trimmed, "http://" put in front
// when the text names no scheme (so "host:8080" is a host and a port), scheme and host in lower
// case, the scheme's default port dropped, dot segments removed from the path, then the API file
// names "player_api.php", "get.php", "xmltv.php" and "panel_api.php" cut from the end of the path
// together with every trailing "/". User information, query and fragment are dropped; an IPv6
// host keeps its brackets. The result normalises to itself. Throws FormatError when the text does
// not parse as an address; the error text never contains the address.
QString normalizeServerUrl(const QString& text);

// The login of an Xtream Codes service.
class XtreamCredentials {
 public:
  // `serverUrl` is stored as normalizeServerUrl gives it; throws FormatError when it does not
  // parse as an address.
  XtreamCredentials(const QString& serverUrl, QString username, QString password,
                    std::optional<QString> epgUrl = std::nullopt);

  // Recognises an Xtream playlist address: a path ending in "get.php" with a non-empty
  // "username" and a "password" parameter (decoded, "+" as a space, the last of repeated names
  // counting). Gives credentials for the server part of the address, or none; never throws.
  static std::optional<XtreamCredentials> tryFromPlaylistUrl(const QString& text);

  const QString& serverUrl() const { return serverUrl_; }
  const QString& username() const { return username_; }
  const QString& password() const { return password_; }
  // The guide address that the user entered.
  const std::optional<QString>& epgUrl() const { return epgUrl_; }

  QUrl baseUri() const;
  // The host of the server address, with ":" and the port when it names a non-default one.
  QString displayHost() const;

  XtreamCredentials withEpgUrl(std::optional<QString> epgUrl) const;
  // {"type":"xtream","serverUrl","username","password","epgUrl"}, in this order.
  JsonObject toJson() const;

  friend bool operator==(const XtreamCredentials& left, const XtreamCredentials& right) = default;

 private:
  QString serverUrl_;
  QString username_;
  QString password_;
  std::optional<QString> epgUrl_;
};

// An M3U playlist fetched over HTTP (`playlistUrl`) or imported into a file (`filePath`).
class PlaylistCredentials {
 public:
  explicit PlaylistCredentials(std::optional<QString> playlistUrl = std::nullopt,
                               std::optional<QString> filePath = std::nullopt,
                               std::optional<QString> epgUrl = std::nullopt,
                               QStringList headerEpgUrls = {});

  const std::optional<QString>& playlistUrl() const { return playlistUrl_; }
  const std::optional<QString>& filePath() const { return filePath_; }
  // The guide address that the user entered.
  const std::optional<QString>& epgUrl() const { return epgUrl_; }
  // The guide addresses that the playlist's header names.
  const QStringList& headerEpgUrls() const { return headerEpgUrls_; }

  // None without a playlist address or when it does not parse; otherwise its host, with ":" and
  // the port when it names a non-default one (the empty text for an address without authority).
  std::optional<QString> displayHost() const;

  PlaylistCredentials withEpgUrl(std::optional<QString> epgUrl) const;
  PlaylistCredentials withHeaderEpgUrls(QStringList headerEpgUrls) const;
  // {"type":"playlist","playlistUrl","filePath","epgUrl","headerEpgUrls"}, in this order.
  JsonObject toJson() const;

  friend bool operator==(const PlaylistCredentials& left,
                         const PlaylistCredentials& right) = default;

 private:
  std::optional<QString> playlistUrl_;
  std::optional<QString> filePath_;
  std::optional<QString> epgUrl_;
  QStringList headerEpgUrls_;
};

// The imported playlist file that a stored record names: its "filePath" text, whatever else the
// record holds, so that a record too damaged to decode still gives up its file. None for a record
// that is no JSON object or names no file by a text.
std::optional<QString> filePathOfRecord(const QString& text);

// The connection details of one account: exactly one of the two kinds. Two credentials are equal
// exactly when their encoded texts are.
class AccountCredentials {
 public:
  using Kind = std::variant<XtreamCredentials, PlaylistCredentials>;

  // Implicit: either kind is an AccountCredentials.
  AccountCredentials(XtreamCredentials xtream) : kind_(std::move(xtream)) {}
  AccountCredentials(PlaylistCredentials playlist) : kind_(std::move(playlist)) {}

  // Parses a record that encode() wrote. Throws FormatError for text that is not JSON and for
  // what fromJson() rejects as a format error, CredentialTypeError for JSON that is no object.
  static AccountCredentials decode(const QString& text);
  // Throws FormatError for a "type" other than "xtream" and "playlist" and for an Xtream server
  // address that does not parse; CredentialTypeError for a field of the wrong kind.
  static AccountCredentials fromJson(const JsonObject& json);

  const Kind& kind() const { return kind_; }

  template <class K>
  const K* as() const {
    return std::get_if<K>(&kind_);
  }

  template <class K>
  bool is() const {
    return std::holds_alternative<K>(kind_);
  }

  const std::optional<QString>& epgUrl() const;
  // What the account signs in with, to be kept off the screen wherever it stands: an Xtream
  // account's user name and password, or the credentials its playlist address carries.
  QStringList signInSecrets() const;
  // The same kind with the guide address replaced (none clears it).
  AccountCredentials withEpgUrl(std::optional<QString> epgUrl) const;
  JsonObject toJson() const;
  // The compact JSON text of toJson(): every key present, absent values as null.
  QString encode() const;

  friend bool operator==(const AccountCredentials& left, const AccountCredentials& right) = default;

 private:
  Kind kind_;
};

}  // namespace zelvo

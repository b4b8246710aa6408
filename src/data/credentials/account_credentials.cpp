#include "data/credentials/account_credentials.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <utility>
#include <vector>

#include "core/failure/transport_error.h"
#include "core/network/address_redaction.h"
#include "core/json/json_writer.h"
#include "core/text/white_space.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// ---------------------------------------------------------------------------------------------
// Addresses

bool isAsciiLetter(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether the text starts with a scheme and "://": a letter, then letters, digits, "+", "-" or
// ".", case-sensitively as RFC 3986 writes a scheme.
bool startsWithSchemeAndAuthority(QStringView text) {
  if (text.isEmpty() || !isAsciiLetter(text[0])) {
    return false;
  }
  qsizetype i = 1;
  while (i < text.size() && (isAsciiLetter(text[i]) || (text[i] >= u'0' && text[i] <= u'9') ||
                             text[i] == u'+' || text[i] == u'-' || text[i] == u'.')) {
    ++i;
  }
  return text.sliced(i).startsWith(u"://");
}

// Drops the last segment of `output` together with the "/" before it (RFC 3986, 5.2.4).
void dropLastSegment(QString& output) {
  output.truncate(qMax(output.lastIndexOf(u'/'), qsizetype(0)));
}

// RFC 3986, 5.2.4: resolves "." and ".." segments.
QString removeDotSegments(QStringView input) {
  QString output;
  while (!input.isEmpty()) {
    if (input.startsWith(u"../")) {
      input = input.sliced(3);
    } else if (input.startsWith(u"./")) {
      input = input.sliced(2);
    } else if (input.startsWith(u"/./")) {
      input = input.sliced(2);
    } else if (input == u"/.") {
      input = u"/";
    } else if (input.startsWith(u"/../")) {
      input = input.sliced(3);
      dropLastSegment(output);
    } else if (input == u"/..") {
      input = u"/";
      dropLastSegment(output);
    } else if (input == u"." || input == u"..") {
      input = {};
    } else {
      const qsizetype next = input.indexOf(u'/', 1);
      const qsizetype length = next < 0 ? input.size() : next;
      output += input.first(length);
      input = input.sliced(length);
    }
  }
  return output;
}

void cutTrailingSlashes(QString& path) {
  while (path.endsWith(u'/')) {
    path.chop(1);
  }
}

// Cuts the first API file name that ends `path`, with the "/" before it; false when none does.
bool cutApiFileName(QString& path) {
  static constexpr QStringView kFileNames[] = {u"player_api.php", u"get.php", u"xmltv.php",
                                               u"panel_api.php"};
  for (const QStringView name : kFileNames) {
    if (path.endsWith(name)) {
      path.chop(name.size());
      if (path.endsWith(u'/')) {
        path.chop(1);
      }
      return true;
    }
  }
  return false;
}

// The server's part of a path: without dot segments, trailing slashes and API file names. Repeats
// until nothing is left to cut, so that the result is its own server part: "get.php/" loses both
// the slash and the file name, and a cut that leaves a ".." segment behind resolves it.
QString serverPath(const QString& path) {
  QString result = removeDotSegments(path);
  cutTrailingSlashes(result);
  while (cutApiFileName(result)) {
    result = removeDotSegments(result);
    cutTrailingSlashes(result);
  }
  return result;
}

bool hasDefaultPort(const QUrl& url) {
  const int port = url.port();
  return (port == 80 && url.scheme() == u"http") || (port == 443 && url.scheme() == u"https");
}

// The host of `url` (an IPv6 host in brackets), with ":" and the port when the address names a
// port other than its scheme's default.
QString hostAndPort(const QUrl& url) {
  QUrl authority = url.adjusted(QUrl::RemoveUserInfo);
  if (hasDefaultPort(authority)) {
    authority.setPort(-1);
  }
  return authority.authority(QUrl::FullyEncoded);
}

// Decodes one part of a query: "+" stands for a space, then percent escapes as UTF-8.
QString decodeQueryComponent(QByteArrayView encoded) {
  QByteArray bytes = encoded.toByteArray();
  bytes.replace('+', ' ');
  return QUrl::fromPercentEncoding(bytes);
}

// The decoded value of the last `name=value` pair of the query with the given name; a name
// without "=" has the empty value.
std::optional<QString> lastQueryValue(const QUrl& url, QStringView name) {
  const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
  std::optional<QString> value;
  for (const QByteArrayView pair : query.split('&')) {
    const qsizetype equals = pair.indexOf('=');
    const QByteArrayView key = equals < 0 ? pair : pair.first(equals);
    if (decodeQueryComponent(key) == name) {
      value = decodeQueryComponent(equals < 0 ? QByteArrayView() : pair.sliced(equals + 1));
    }
  }
  return value;
}

// ---------------------------------------------------------------------------------------------
// JSON records

JsonValue orNull(const std::optional<QString>& text) {
  return text ? JsonValue(*text) : JsonValue();
}

QString requiredText(const JsonObject& json, QStringView key) {
  const JsonValue& value = json[key];
  if (!value.isString()) {
    throw CredentialTypeError("Credential field \"" + key.toString().toStdString() +
                              "\" is not text");
  }
  return value.toString();
}

std::optional<QString> optionalText(const JsonObject& json, QStringView key) {
  const JsonValue& value = json[key];
  if (value.isNull()) {
    return std::nullopt;
  }
  if (!value.isString()) {
    throw CredentialTypeError("Credential field \"" + key.toString().toStdString() +
                              "\" is neither text nor null");
  }
  return value.toString();
}

// The texts of an array in order, other elements dropped; null or missing gives the empty list.
QStringList textList(const JsonObject& json, QStringView key) {
  const JsonValue& value = json[key];
  if (value.isNull()) {
    return {};
  }
  if (!value.isArray()) {
    throw CredentialTypeError("Credential field \"" + key.toString().toStdString() +
                              "\" is neither an array nor null");
  }
  QStringList texts;
  for (const JsonValue& element : value.toArray()) {
    if (element.isString()) {
      texts.append(element.toString());
    }
  }
  return texts;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// normalizeServerUrl

QString normalizeServerUrl(const QString& text) {
  QString address = trimmed(text);
  if (!startsWithSchemeAndAuthority(address)) {
    address.prepend(u"http://"_s);
  }
  const QUrl url(address);
  if (!url.isValid()) {
    throw FormatError(u"The server address is not a valid address"_s);
  }
  // QUrl gives the scheme and the host in lower case.
  return url.scheme() + u"://"_s + hostAndPort(url) + serverPath(url.path(QUrl::FullyEncoded));
}

// ---------------------------------------------------------------------------------------------
// XtreamCredentials

XtreamCredentials::XtreamCredentials(const QString& serverUrl, QString username, QString password,
                                     std::optional<QString> epgUrl)
    : serverUrl_(normalizeServerUrl(serverUrl)),
      username_(std::move(username)),
      password_(std::move(password)),
      epgUrl_(std::move(epgUrl)) {}

std::optional<XtreamCredentials> XtreamCredentials::tryFromPlaylistUrl(const QString& text) {
  const QUrl url(trimmed(text));
  if (!url.isValid() || !url.path(QUrl::FullyEncoded).endsWith(u"get.php")) {
    return std::nullopt;
  }
  std::optional<QString> username = lastQueryValue(url, u"username");
  std::optional<QString> password = lastQueryValue(url, u"password");
  if (!username || username->isEmpty() || !password) {
    return std::nullopt;
  }
  try {
    return XtreamCredentials(url.adjusted(QUrl::RemoveQuery).toString(QUrl::FullyEncoded),
                             std::move(*username), std::move(*password));
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

QUrl XtreamCredentials::baseUri() const {
  return QUrl(serverUrl_);
}

QString XtreamCredentials::displayHost() const {
  return hostAndPort(baseUri());
}

XtreamCredentials XtreamCredentials::withEpgUrl(std::optional<QString> epgUrl) const {
  return XtreamCredentials(serverUrl_, username_, password_, std::move(epgUrl));
}

JsonObject XtreamCredentials::toJson() const {
  return JsonObject{{u"type"_s, u"xtream"_s},
                    {u"serverUrl"_s, serverUrl_},
                    {u"username"_s, username_},
                    {u"password"_s, password_},
                    {u"epgUrl"_s, orNull(epgUrl_)}};
}

// ---------------------------------------------------------------------------------------------
// PlaylistCredentials

PlaylistCredentials::PlaylistCredentials(std::optional<QString> playlistUrl,
                                         std::optional<QString> filePath,
                                         std::optional<QString> epgUrl, QStringList headerEpgUrls)
    : playlistUrl_(std::move(playlistUrl)),
      filePath_(std::move(filePath)),
      epgUrl_(std::move(epgUrl)),
      headerEpgUrls_(std::move(headerEpgUrls)) {}

std::optional<QString> PlaylistCredentials::displayHost() const {
  if (!playlistUrl_) {
    return std::nullopt;
  }
  const QUrl url(*playlistUrl_);
  if (!url.isValid()) {
    return std::nullopt;
  }
  return hostAndPort(url);
}

PlaylistCredentials PlaylistCredentials::withEpgUrl(std::optional<QString> epgUrl) const {
  return PlaylistCredentials(playlistUrl_, filePath_, std::move(epgUrl), headerEpgUrls_);
}

PlaylistCredentials PlaylistCredentials::withHeaderEpgUrls(QStringList headerEpgUrls) const {
  return PlaylistCredentials(playlistUrl_, filePath_, epgUrl_, std::move(headerEpgUrls));
}

JsonObject PlaylistCredentials::toJson() const {
  std::vector<JsonValue> headerUrls(headerEpgUrls_.cbegin(), headerEpgUrls_.cend());
  return JsonObject{{u"type"_s, u"playlist"_s},
                    {u"playlistUrl"_s, orNull(playlistUrl_)},
                    {u"filePath"_s, orNull(filePath_)},
                    {u"epgUrl"_s, orNull(epgUrl_)},
                    {u"headerEpgUrls"_s, JsonArray(std::move(headerUrls))}};
}

// ---------------------------------------------------------------------------------------------
// Stored records

std::optional<QString> filePathOfRecord(const QString& text) {
  try {
    const JsonValue json = JsonValue::parse(text.toUtf8());
    const JsonValue& path = json.isObject() ? json.toObject()[u"filePath"] : JsonValue();
    return path.isString() ? std::optional(path.toString()) : std::nullopt;
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

// ---------------------------------------------------------------------------------------------
// AccountCredentials

AccountCredentials AccountCredentials::decode(const QString& text) {
  const JsonValue json = JsonValue::parse(text.toUtf8());
  if (!json.isObject()) {
    throw CredentialTypeError("Credential record is not a JSON object");
  }
  return fromJson(json.toObject());
}

AccountCredentials AccountCredentials::fromJson(const JsonObject& json) {
  const JsonValue& type = json[u"type"];
  const QString& typeName = type.toString();  // empty unless "type" is text
  if (typeName == u"xtream") {
    return XtreamCredentials(requiredText(json, u"serverUrl"), requiredText(json, u"username"),
                             requiredText(json, u"password"), optionalText(json, u"epgUrl"));
  }
  if (typeName == u"playlist") {
    return PlaylistCredentials(optionalText(json, u"playlistUrl"), optionalText(json, u"filePath"),
                               optionalText(json, u"epgUrl"), textList(json, u"headerEpgUrls"));
  }
  throw FormatError(u"Unknown credential type "_s + (type.isString() ? typeName : writeJson(type)));
}

const std::optional<QString>& AccountCredentials::epgUrl() const {
  return std::visit(
      [](const auto& credentials) -> const std::optional<QString>& { return credentials.epgUrl(); },
      kind_);
}

QStringList AccountCredentials::signInSecrets() const {
  if (const XtreamCredentials* xtream = as<XtreamCredentials>()) {
    return {xtream->username(), xtream->password()};
  }
  const std::optional<QString>& playlistUrl = as<PlaylistCredentials>()->playlistUrl();
  return playlistUrl ? addressCredentials(*playlistUrl) : QStringList();
}

AccountCredentials AccountCredentials::withEpgUrl(std::optional<QString> epgUrl) const {
  return std::visit(
      [&epgUrl](const auto& credentials) {
        return AccountCredentials(credentials.withEpgUrl(std::move(epgUrl)));
      },
      kind_);
}

JsonObject AccountCredentials::toJson() const {
  return std::visit([](const auto& credentials) { return credentials.toJson(); }, kind_);
}

QString AccountCredentials::encode() const {
  return writeJson(toJson());
}

}  // namespace zelvo

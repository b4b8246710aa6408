#include "data/credentials/account_credentials.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/failure/transport_error.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

struct NormalizeCase {
  QString input;
  QString expected;
};

TEST(NormalizeServerUrlTest, GivesTheCanonicalServerAddress) {
  const NormalizeCase cases[] = {
      // Scheme added, host lower-cased, file name, query and the slash before it gone.
      {u"  HoSt.Example:8080/player_api.php?x=1 "_s, u"http://host.example:8080"_s},
      {u"host.example"_s, u"http://host.example"_s},
      {u"HTTPS://Host.Example:443/"_s, u"https://host.example"_s},
      {u"http://host.example:80//"_s, u"http://host.example"_s},
      {u"https://host.example:80"_s, u"https://host.example:80"_s},
      {u"ftp://host.example:21/dir/"_s, u"ftp://host.example:21/dir"_s},
      {u"http://user:pass@host.example/dir?username=u#top"_s, u"http://host.example/dir"_s},
      {u"http://host.example/a/./b/../c/"_s, u"http://host.example/a/c"_s},
      {u"http://host.example/%2e%2E/x"_s, u"http://host.example/x"_s},
      // Each API file name, with or without a "/" before it; names are case-sensitive.
      {u"http://host.example/panel/player_api.php"_s, u"http://host.example/panel"_s},
      {u"http://host.example/xmltv.php"_s, u"http://host.example"_s},
      {u"http://host.example/panel_api.php"_s, u"http://host.example"_s},
      {u"http://host.example/myget.php"_s, u"http://host.example/my"_s},
      {u"http://host.example/Get.PHP"_s, u"http://host.example/Get.PHP"_s},
      // File names are also cut behind a trailing slash and behind one another.
      {u"http://host.example/get.php/"_s, u"http://host.example"_s},
      {u"http://host.example/player_api.php/get.php"_s, u"http://host.example"_s},
      {u"http://host.example/a/..get.php"_s, u"http://host.example"_s},
      // IPv6 hosts keep their brackets.
      {u"http://[::1]:8080/get.php"_s, u"http://[::1]:8080"_s},
      {u"[2001:DB8::1]:80"_s, u"http://[2001:db8::1]"_s},
      {u"http://"_s, u"http://"_s},
  };
  for (const NormalizeCase& c : cases) {
    const QString normalized = normalizeServerUrl(c.input);
    EXPECT_EQ(normalized, c.expected) << c.input.toStdString();
    EXPECT_EQ(normalizeServerUrl(normalized), normalized) << c.input.toStdString();
  }
}

TEST(NormalizeServerUrlTest, RejectsTextThatIsNoAddressWithoutRepeatingIt) {
  for (const QString& input : {u"http://user:hunter2@host:port/"_s, u"http://[::1/hunter2"_s,
                               u"http://hunter2 host/"_s, u"hunter2:99999"_s}) {
    try {
      normalizeServerUrl(input);
      ADD_FAILURE() << "accepted " << input.toStdString();
    } catch (const FormatError& error) {
      EXPECT_FALSE(error.text().contains(u"hunter2"_s)) << error.what();
    }
    EXPECT_THROW(XtreamCredentials(input, u"u"_s, u"p"_s), FormatError);
  }
}

TEST(XtreamCredentialsTest, ConstructionNormalizesTheServerAddress) {
  const XtreamCredentials credentials(u" Host:8080/get.php "_s, u"u"_s, u"p"_s, u"http://g"_s);
  EXPECT_EQ(credentials.serverUrl(), u"http://host:8080"_s);
  EXPECT_EQ(credentials.baseUri(), QUrl(u"http://host:8080"_s));
  EXPECT_EQ(credentials.epgUrl(), u"http://g"_s);

  const XtreamCredentials copied = credentials.withEpgUrl(std::nullopt);
  EXPECT_EQ(copied, XtreamCredentials(u"http://host:8080"_s, u"u"_s, u"p"_s));
  EXPECT_EQ(copied.withEpgUrl(u"http://h"_s).epgUrl(), u"http://h"_s);
}

struct PlaylistAddressCase {
  QString address;
  std::optional<XtreamCredentials> expected;
};

TEST(XtreamCredentialsTest, RecognisesXtreamPlaylistAddresses) {
  const auto xtream = [](const QString& server, const QString& username, const QString& password) {
    return std::optional<XtreamCredentials>(XtreamCredentials(server, username, password));
  };
  const PlaylistAddressCase cases[] = {
      {u" http://Host:8080/get.php?username=u&password=p&type=m3u_plus "_s,
       xtream(u"http://host:8080"_s, u"u"_s, u"p"_s)},
      // Names and values decoded, "+" as a space; the last of repeated names counts.
      {u"http://host/get.php?user%6Eame=a+b%2Bc&password=x%26y%3D%C3%A9"_s,
       xtream(u"http://host"_s, u"a b+c"_s, u"x&y=é"_s)},
      {u"http://host/get.php?username=first&password=p&username=last"_s,
       xtream(u"http://host"_s, u"last"_s, u"p"_s)},
      // An empty password is accepted, with or without "=".
      {u"http://host/get.php?username=u&password="_s, xtream(u"http://host"_s, u"u"_s, u""_s)},
      {u"http://host/get.php?password&username=u"_s, xtream(u"http://host"_s, u"u"_s, u""_s)},
      {u"host/sub/get.php?username=u&password=p#x"_s, xtream(u"http://host/sub"_s, u"u"_s, u"p"_s)},
      {u"http://host/get.php?password=p"_s, std::nullopt},
      {u"http://host/get.php?username=&password=p"_s, std::nullopt},
      {u"http://host/get.php?username=u"_s, std::nullopt},
      {u"http://host/GET.PHP?username=u&password=p"_s, std::nullopt},
      {u"http://host/get.php.m3u?username=u&password=p"_s, std::nullopt},
      {u"http://host:port/get.php?username=u&password=p"_s, std::nullopt},
      {u""_s, std::nullopt},
  };
  for (const PlaylistAddressCase& c : cases) {
    EXPECT_EQ(XtreamCredentials::tryFromPlaylistUrl(c.address), c.expected)
        << c.address.toStdString();
  }
}

TEST(XtreamCredentialsTest, DisplayHostIsTheHostAndAnyNonDefaultPort) {
  EXPECT_EQ(XtreamCredentials(u"host:8080"_s, u"u"_s, u"p"_s).displayHost(), u"host:8080"_s);
  EXPECT_EQ(XtreamCredentials(u"https://host:443/x"_s, u"u"_s, u"p"_s).displayHost(), u"host"_s);
  EXPECT_EQ(XtreamCredentials(u"http://[::1]:81"_s, u"u"_s, u"p"_s).displayHost(), u"[::1]:81"_s);
}

struct DisplayHostCase {
  std::optional<QString> playlistUrl;
  std::optional<QString> expected;
};

TEST(PlaylistCredentialsTest, DisplayHostIsTheHostAndAnyNonDefaultPort) {
  const DisplayHostCase cases[] = {
      {std::nullopt, std::nullopt},
      {u"http://Lists.Example:8000/tv.m3u"_s, u"lists.example:8000"_s},
      {u"http://lists.example:80/tv.m3u"_s, u"lists.example"_s},
      {u"https://lists.example:443/tv.m3u"_s, u"lists.example"_s},
      {u"http://lists.example:443/tv.m3u"_s, u"lists.example:443"_s},
      {u"http://user:pw@[::1]:8000/tv.m3u"_s, u"[::1]:8000"_s},
      {u"tv.m3u"_s, u""_s},
      {u"http://lists.example:port/tv.m3u"_s, std::nullopt},
  };
  for (const DisplayHostCase& c : cases) {
    EXPECT_EQ(PlaylistCredentials(c.playlistUrl).displayHost(), c.expected)
        << c.playlistUrl.value_or(u"<none>"_s).toStdString();
  }
  EXPECT_EQ(PlaylistCredentials(std::nullopt, u"/data/list.m3u"_s).displayHost(), std::nullopt);
}

TEST(PlaylistCredentialsTest, CopiesReplaceOneFieldAndKeepTheOthers) {
  const PlaylistCredentials original(u"http://l/tv.m3u"_s, std::nullopt, u"http://g"_s,
                                     {u"http://h1"_s});
  EXPECT_EQ(
      original.withEpgUrl(std::nullopt),
      PlaylistCredentials(u"http://l/tv.m3u"_s, std::nullopt, std::nullopt, {u"http://h1"_s}));
  EXPECT_EQ(original.withHeaderEpgUrls({u"http://h2"_s, u"http://h3"_s}),
            PlaylistCredentials(u"http://l/tv.m3u"_s, std::nullopt, u"http://g"_s,
                                {u"http://h2"_s, u"http://h3"_s}));
}

TEST(AccountCredentialsTest, EncodesEveryKeyInOrder) {
  EXPECT_EQ(AccountCredentials(XtreamCredentials(u"host"_s, u"u"_s, u"p\"w"_s)).encode(),
            uR"({"type":"xtream","serverUrl":"http://host","username":"u","password":"p\"w",)"
            uR"("epgUrl":null})"_s);
  EXPECT_EQ(AccountCredentials(PlaylistCredentials(std::nullopt, u"/data/a.m3u"_s)).encode(),
            uR"({"type":"playlist","playlistUrl":null,"filePath":"/data/a.m3u","epgUrl":null,)"
            uR"("headerEpgUrls":[]})"_s);
  EXPECT_EQ(AccountCredentials(PlaylistCredentials(u"http://l"_s, std::nullopt, u"http://g"_s,
                                                   {u"http://h1"_s, u"http://h2"_s}))
                .encode(),
            uR"({"type":"playlist","playlistUrl":"http://l","filePath":null,)"
            uR"("epgUrl":"http://g","headerEpgUrls":["http://h1","http://h2"]})"_s);
}

TEST(AccountCredentialsTest, DecodesWhatItEncodes) {
  const AccountCredentials all[] = {
      XtreamCredentials(u"http://host:8080"_s, u"ü ser"_s, u"p\\\"\n😀"_s, u"http://g"_s),
      XtreamCredentials(u"http://[::1]"_s, u"u"_s, u""_s),
      PlaylistCredentials(u"http://l/tv.m3u"_s, std::nullopt, u"http://g"_s, {u"http://h"_s}),
      PlaylistCredentials(std::nullopt, u"C:\\Playlists\\a.m3u"_s),
  };
  for (const AccountCredentials& credentials : all) {
    EXPECT_EQ(AccountCredentials::decode(credentials.encode()), credentials)
        << credentials.encode().toStdString();
  }
}

TEST(AccountCredentialsTest, DecodingFillsAbsentFieldsAndNormalizesTheServer) {
  const AccountCredentials xtream = AccountCredentials::decode(
      uR"({"type":"xtream","serverUrl":"Host:81/get.php/","username":"u","password":"p"})"_s);
  EXPECT_EQ(xtream, AccountCredentials(XtreamCredentials(u"http://host:81"_s, u"u"_s, u"p"_s)));

  const AccountCredentials playlist = AccountCredentials::decode(
      uR"({"type":"playlist","playlistUrl":"http://l","headerEpgUrls":[1,"http://a",null,"http://b"]})"_s);
  EXPECT_EQ(playlist,
            AccountCredentials(PlaylistCredentials(u"http://l"_s, std::nullopt, std::nullopt,
                                                   {u"http://a"_s, u"http://b"_s})));

  EXPECT_EQ(AccountCredentials::decode(uR"({"type":"playlist","headerEpgUrls":null})"_s),
            AccountCredentials(PlaylistCredentials()));
}

struct BadRecordCase {
  QString record;
  QString message;
};

TEST(AccountCredentialsTest, UnusableRecordsAreFormatErrors) {
  const BadRecordCase cases[] = {
      {uR"({"type":"m3u","serverUrl":"http://h"})"_s, u"Unknown credential type m3u"_s},
      {uR"({"serverUrl":"http://h"})"_s, u"Unknown credential type null"_s},
      {uR"({"type":7})"_s, u"Unknown credential type 7"_s},
      {uR"({"type":"Xtream"})"_s, u"Unknown credential type Xtream"_s},
  };
  for (const BadRecordCase& c : cases) {
    try {
      AccountCredentials::decode(c.record);
      ADD_FAILURE() << "decoded " << c.record.toStdString();
    } catch (const FormatError& error) {
      EXPECT_EQ(error.text(), c.message);
    }
  }
  EXPECT_THROW(AccountCredentials::decode(u"{\"type\":"_s), FormatError);
  EXPECT_THROW(AccountCredentials::decode(
                   uR"({"type":"xtream","serverUrl":"h:x","username":"u","password":"p"})"_s),
               FormatError);
}

TEST(AccountCredentialsTest, RecordsOfTheWrongShapeAreTypeErrors) {
  const QString records[] = {
      uR"([{"type":"xtream"}])"_s,
      uR"("xtream")"_s,
      uR"({"type":"xtream","username":"u","password":"p"})"_s,
      uR"({"type":"xtream","serverUrl":"h","username":5,"password":"p"})"_s,
      uR"({"type":"xtream","serverUrl":"h","username":"u","password":null})"_s,
      uR"({"type":"xtream","serverUrl":"h","username":"u","password":"p","epgUrl":1})"_s,
      uR"({"type":"playlist","filePath":false})"_s,
      uR"({"type":"playlist","headerEpgUrls":"http://a"})"_s,
  };
  for (const QString& record : records) {
    EXPECT_THROW(AccountCredentials::decode(record), CredentialTypeError) << record.toStdString();
  }
}

TEST(AccountCredentialsTest, FailureTextsNeverContainThePassword) {
  const QString records[] = {
      uR"({"type":"xtream","serverUrl":"http://u:hunter2@h:x","username":"u","password":"hunter2"})"_s,
      uR"({"type":"xtream","serverUrl":"h","username":"u","password":"hunter2","epgUrl":3})"_s,
      uR"({"type":"xtream","serverUrl":"h","username":"u","password":"hunter2",)"_s,
  };
  for (const QString& record : records) {
    try {
      AccountCredentials::decode(record);
      ADD_FAILURE() << "decoded a broken record";
    } catch (const std::exception& error) {
      EXPECT_FALSE(QString::fromUtf8(error.what()).contains(u"hunter2"_s)) << error.what();
    }
  }
}

TEST(AccountCredentialsTest, WithEpgUrlKeepsTheKindAndTheOtherFields) {
  const AccountCredentials xtream = XtreamCredentials(u"http://h"_s, u"u"_s, u"p"_s);
  const AccountCredentials withGuide = xtream.withEpgUrl(u"http://g"_s);
  EXPECT_EQ(withGuide,
            AccountCredentials(XtreamCredentials(u"http://h"_s, u"u"_s, u"p"_s, u"http://g"_s)));
  EXPECT_EQ(withGuide.epgUrl(), u"http://g"_s);
  EXPECT_EQ(withGuide.withEpgUrl(std::nullopt), xtream);

  const AccountCredentials playlist = PlaylistCredentials(std::nullopt, u"/a.m3u"_s);
  ASSERT_TRUE(playlist.withEpgUrl(u"http://g"_s).is<PlaylistCredentials>());
  EXPECT_EQ(playlist.withEpgUrl(u"http://g"_s).as<PlaylistCredentials>()->filePath(), u"/a.m3u"_s);
}

}  // namespace
}  // namespace zelvo

/*
 * Checks the functions behind the add and edit account form: collecting a form into credentials or
 * field marks, recognising addresses, comparing credentials, deriving names and kinds, filling a
 * form from a stored account, and wording the marks. The collecting cases all go through one
 * parameterised test. Small builders make a form for one source mode, collectAccount() turns it
 * into a FormCheck, and outcomeOf() flattens that into a single string to compare. The other tests
 * call their functions directly with tables of inputs or whole expected forms.
 */
#include "features/add_account/account_form.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <string>

#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Gives marks a readable form in failure messages. The switch has no default, so a compiler that
// warns about unhandled enumerators can point here when FieldMark grows; the final return covers
// values outside the enumeration.
const char* nameOf(FieldMark mark) {
  switch (mark) {
    case FieldMark::required:
      return "required";
    case FieldMark::invalidUrl:
      return "invalidUrl";
    case FieldMark::caseSensitive:
      return "caseSensitive";
    case FieldMark::marked:
      return "marked";
    case FieldMark::notAPlaylist:
      return "notAPlaylist";
    case FieldMark::tooLarge:
      return "tooLarge";
  }
  return "?";
}

// The marks as "key:mark …", or the credentials' encoded text and " as " the display name.
std::string outcomeOf(const FormCheck& check) {
  // A built account wins: its marks, if there were any, would not appear in the text. With neither
  // an account nor marks the result is an empty string.
  if (check.account) {
    return QString(check.account->credentials.encode() + u" as "_s + check.account->displayName)
        .toStdString();
  }
  std::string text;
  // Marks come out in the order of the map's keys, not in the order of the fields on the form. An
  // empty Xtream form therefore reads "pass:required server:required user:required", and expected
  // strings have to list their keys the same way.
  for (auto mark = check.marks.cbegin(); mark != check.marks.cend(); ++mark) {
    text += (text.empty() ? "" : " ") + mark.key().toStdString() + ":" + nameOf(mark.value());
  }
  return text;
}

// The guide comes before the name here and in m3u(), but after it in file(). All of them are
// strings, so a swapped pair still compiles.
AccountForm xtream(QString server, QString user, QString password, QString guide = {},
                   QString name = {}) {
  // Designated initialisers have to follow the order in which AccountForm declares its fields.
  // Fields left out keep their defaults, so each builder fills in only what its own mode uses.
  return {.mode = SourceMode::xtream,
          .name = std::move(name),
          .server = std::move(server),
          .username = std::move(user),
          .password = std::move(password),
          .xtreamGuide = std::move(guide)};
}

// Playlist modes have their own name and guide fields, shared by addresses and files and separate
// from the Xtream ones.
AccountForm m3u(QString url, QString guide = {}, QString name = {}) {
  return {.mode = SourceMode::m3u,
          .playlistName = std::move(name),
          .playlistUrl = std::move(url),
          .playlistGuide = std::move(guide)};
}

// The path and the file name are separate optionals: a form can hold a path without a known file
// name, and no path at all means that no file was chosen.
AccountForm file(std::optional<QString> path, std::optional<QString> fileName, QString name = {},
                 QString guide = {}) {
  return {.mode = SourceMode::file,
          .playlistName = std::move(name),
          .playlistGuide = std::move(guide),
          .filePath = std::move(path),
          .fileName = std::move(fileName)};
}

// The name becomes the end of the test's name, so it has to be unique in the suite and made of
// letters, digits and underscores. The outcome is in the format of outcomeOf().
struct CollectCase {
  const char* name;
  AccountForm form;
  std::string outcome;
};

class CollectTest : public ::testing::TestWithParam<CollectCase> {};

// Comparing one string covers both results at once: a case that should be marked fails if
// credentials are built, and the other way round.
TEST_P(CollectTest, MarksOrBuildsTheCredentials) {
  EXPECT_EQ(outcomeOf(collectAccount(GetParam().form)), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CollectTest,
    ::testing::Values(
        CollectCase{"EmptyXtream", xtream({}, {}, {}),
                    "pass:required server:required user:required"},
        CollectCase{"HostAndPortWithoutScheme", xtream(u" tv.example:8080 "_s, u" ann "_s, u"pw"_s),
                    R"({"type":"xtream","serverUrl":"http://tv.example:8080","username":"ann",)"
                    R"("password":"pw","epgUrl":null} as tv.example:8080)"},
        CollectCase{"BlankPasswordIsKeptBlankUserIsRequired",
                    xtream(u"http://h"_s, u"  "_s, u"  "_s), "user:required"},
        CollectCase{"BlankPasswordAsTyped", xtream(u"http://h/"_s, u"u"_s, u"  "_s, {}, u" Den "_s),
                    R"({"type":"xtream","serverUrl":"http://h","username":"u","password":"  ",)"
                    R"("epgUrl":null} as Den)"},
        CollectCase{"ServerWithoutHost", xtream(u"http://"_s, u"u"_s, u"p"_s), "server:invalidUrl"},
        CollectCase{"InvalidGuide", xtream(u"h:80"_s, u"u"_s, u"p"_s, u"http://"_s),
                    "epg:invalidUrl"},
        CollectCase{"GuideKept", xtream(u"https://h:443"_s, u"u"_s, u"p"_s, u" https://g/x.xml "_s),
                    R"({"type":"xtream","serverUrl":"https://h","username":"u","password":"p",)"
                    R"("epgUrl":"https://g/x.xml"} as h)"},
        CollectCase{"EmptyM3u", m3u({}), "url:required"},
        CollectCase{"M3uNotAnAddress", m3u(u"http://"_s, u"ftp://"_s),
                    "m3uEpg:invalidUrl url:invalidUrl"},
        CollectCase{
            "M3uAddress", m3u(u" http://lists.example:81/a.m3u "_s),
            R"({"type":"playlist","playlistUrl":"http://lists.example:81/a.m3u","filePath":null,)"
            R"("epgUrl":null,"headerEpgUrls":[]} as lists.example:81)"},
        CollectCase{"M3uAddressWithoutScheme",
                    m3u(u" lists.example:81/a.m3u?token=x "_s, u"guide.example/e.xml"_s),
                    R"({"type":"playlist","playlistUrl":"http://lists.example:81/a.m3u?token=x",)"
                    R"("filePath":null,"epgUrl":"http://guide.example/e.xml","headerEpgUrls":[]})"
                    R"( as lists.example:81)"},
        CollectCase{"GetPhpWithoutScheme", m3u(u"h:8080/get.php?username=u&password=p"_s),
                    R"({"type":"xtream","serverUrl":"http://h:8080","username":"u","password":"p",)"
                    R"("epgUrl":null} as h:8080)"},
        CollectCase{"XtreamGuideWithoutScheme",
                    xtream(u"http://h"_s, u"u"_s, u"p"_s, u"g.example:8000/x.xml"_s),
                    R"({"type":"xtream","serverUrl":"http://h","username":"u","password":"p",)"
                    R"("epgUrl":"http://g.example:8000/x.xml"} as h)"},
        CollectCase{"GetPhpBecomesXtream",
                    m3u(u"http://h:8080/get.php?username=u&password=p&type=m3u_plus"_s,
                        u"http://g/e.xml"_s),
                    R"({"type":"xtream","serverUrl":"http://h:8080","username":"u","password":"p",)"
                    R"("epgUrl":"http://g/e.xml"} as h:8080)"},
        CollectCase{"GetPhpNamed",
                    m3u(u"http://h/sub/get.php?username=u&password="_s, {}, u"Mine"_s),
                    R"({"type":"xtream","serverUrl":"http://h/sub","username":"u","password":"",)"
                    R"("epgUrl":null} as Mine)"},
        CollectCase{"GetPhpWithoutUserStaysAPlaylist",
                    m3u(u"http://h/get.php?username=&password=p"_s),
                    R"({"type":"playlist","playlistUrl":"http://h/get.php?username=&password=p",)"
                    R"("filePath":null,"epgUrl":null,"headerEpgUrls":[]} as h)"},
        CollectCase{"FileNotChosen", file(std::nullopt, std::nullopt, {}, u"::"_s),
                    "file:required m3uEpg:invalidUrl"},
        CollectCase{"FileNamedAfterTheFile", file(u"/s/playlists/a1.m3u"_s, u"Travel.m3u8"_s),
                    R"({"type":"playlist","playlistUrl":null,"filePath":"/s/playlists/a1.m3u",)"
                    R"("epgUrl":null,"headerEpgUrls":[]} as Travel.m3u8)"},
        CollectCase{"FileIgnoresTheAddressField",
                    [] {
                      // file() takes no address, so the field is filled in afterwards.
                      AccountForm form = file(u"/p/b.m3u"_s, std::nullopt, u"Box"_s);
                      // This text would be no use as an address, yet the case expects no mark: in
                      // file mode the address field is not looked at.
                      form.playlistUrl = u"not an address"_s;
                      return form;
                    }(),
                    R"({"type":"playlist","playlistUrl":null,"filePath":"/p/b.m3u",)"
                    R"("epgUrl":null,"headerEpgUrls":[]} as Box)"},
        CollectCase{"PlaylistWithoutAnything", file(u"/p/b.m3u"_s, std::nullopt),
                    R"({"type":"playlist","playlistUrl":null,"filePath":"/p/b.m3u",)"
                    R"("epgUrl":null,"headerEpgUrls":[]} as Playlist)"},
        CollectCase{"XtreamFieldsDoNotCountInPlaylistModes",
                    [] {
                      AccountForm form = m3u(u"http://h/l.m3u"_s);
                      // In Xtream mode the same guide gives "epg:invalidUrl", as the InvalidGuide
                      // case shows. Here it neither blocks the form nor reaches epgUrl, which
                      // stays null.
                      form.xtreamGuide = u"http://"_s;
                      return form;
                    }(),
                    R"({"type":"playlist","playlistUrl":"http://h/l.m3u","filePath":null,)"
                    R"("epgUrl":null,"headerEpgUrls":[]} as h)"}),
    [](const ::testing::TestParamInfo<CollectCase>& param) {
      // Without this function GoogleTest would number the cases, and a failure would not tell
      // which form it was about.
      return std::string(param.param.name);
    });

TEST(AccountFormTest, IsUrlAssumesHttpAndWantsAHost) {
  const std::pair<QString, bool> cases[] = {
      {u"example.com"_s, true},
      {u"10.0.0.1:8080"_s, true},
      {u"https://h/x"_s, true},
      {u"http://"_s, false},
      {u""_s, false},
      {u"file:///etc/passwd"_s, false},
      {u"http://exa mple.com"_s, false},
      {u"[::1]:80"_s, true},
  };
  for (const auto& [text, expected] : cases) {
    // The text is added to the message because all rows share this line.
    EXPECT_EQ(isUrl(text), expected) << text.toStdString();
  }
}

TEST(AccountFormTest, SameCredentialsComparesEveryFieldButTheName) {
  const AccountCredentials base = XtreamCredentials(u"http://h"_s, u"u"_s, u"p"_s);
  // A trailing slash makes no difference, so typing the same server in another way does not count
  // as a change.
  EXPECT_TRUE(sameCredentials(base, XtreamCredentials(u"http://h/"_s, u"u"_s, u"p"_s)));
  EXPECT_FALSE(sameCredentials(base, XtreamCredentials(u"http://h"_s, u"u"_s, u"P"_s)));
  EXPECT_FALSE(sameCredentials(base, base.withEpgUrl(u"http://g"_s)));
  // The same address in another kind of credentials is still a difference.
  EXPECT_FALSE(sameCredentials(base, PlaylistCredentials(u"http://h"_s)));
  EXPECT_FALSE(sameCredentials(std::nullopt, base));
  // Unlike a plain comparison of two empty optionals, which would be true, missing credentials
  // match nothing, not even each other.
  EXPECT_FALSE(sameCredentials(std::nullopt, std::nullopt));
}

// Only one playlist extension is cut, from the end and in either case: "x.m3u8.m3u" keeps its
// inner ".m3u8", and "a.m3u.txt" stays whole. A name that is all extension leaves an empty string,
// so callers have to be ready for one. The display name in FileNamedAfterTheFile is different: it
// keeps the extension.
TEST(AccountFormTest, FileNamesAndKinds) {
  const std::pair<QString, QString> stems[] = {
      {u"list.m3u"_s, u"list"_s},     {u"List.M3U8"_s, u"List"_s}, {u"a.m3u.txt"_s, u"a.m3u.txt"_s},
      {u"x.m3u8.m3u"_s, u"x.m3u8"_s}, {u".m3u"_s, u""_s},
  };
  for (const auto& [name, stem] : stems) {
    EXPECT_EQ(playlistNameOfFile(name), stem) << name.toStdString();
  }
  // Both separators are recognised whatever the platform, and a bare name comes back unchanged.
  EXPECT_EQ(fileNameOfPath(u"C:\\Users\\a\\b.m3u"_s), u"b.m3u"_s);
  EXPECT_EQ(fileNameOfPath(u"/s/playlists/c.m3u"_s), u"c.m3u"_s);
  EXPECT_EQ(fileNameOfPath(u"d.m3u"_s), u"d.m3u"_s);
  EXPECT_EQ(accountKindOf(XtreamCredentials(u"http://h"_s, u"u"_s, u"p"_s)), AccountKind::xtream);
  // Both playlist kinds share one credentials type; the kind follows from whether the address or
  // the file path is set.
  EXPECT_EQ(accountKindOf(PlaylistCredentials(u"http://h"_s)), AccountKind::m3u);
  EXPECT_EQ(accountKindOf(PlaylistCredentials(std::nullopt, u"/p.m3u"_s)), AccountKind::file);
}

TEST(AccountFormTest, EditFillsTheFormOfTheStoredCredentials) {
  const Account account{.id = u"a"_s, .name = u"Den"_s};
  // A stored Xtream guide also opens the guide card, so that the filled field can be seen. The
  // playlist form further down has a guide too but leaves guideCardOpen at its default.
  const AccountForm withGuide = formOfAccount(
      account, XtreamCredentials(u"http://h:81"_s, u"u"_s, u"p"_s, u"http://g/e.xml"_s));
  EXPECT_EQ(withGuide, (AccountForm{.mode = SourceMode::xtream,
                                    .name = u"Den"_s,
                                    .server = u"http://h:81"_s,
                                    .username = u"u"_s,
                                    .password = u"p"_s,
                                    .xtreamGuide = u"http://g/e.xml"_s,
                                    .guideCardOpen = true}));
  // The credentials are given a path and no file name, so fileName is the last part of that path.
  const AccountForm fromFile =
      formOfAccount(account, PlaylistCredentials(std::nullopt, u"/s/playlists/f.m3u"_s));
  EXPECT_EQ(fromFile, (AccountForm{.mode = SourceMode::file,
                                   .playlistName = u"Den"_s,
                                   .filePath = u"/s/playlists/f.m3u"_s,
                                   .fileName = u"f.m3u"_s}));
  const AccountForm fromAddress =
      formOfAccount(account, PlaylistCredentials(u"http://l/x.m3u"_s, std::nullopt, u"http://g"_s));
  EXPECT_EQ(fromAddress, (AccountForm{.mode = SourceMode::m3u,
                                      .playlistName = u"Den"_s,
                                      .playlistUrl = u"http://l/x.m3u"_s,
                                      .playlistGuide = u"http://g"_s}));
  // When the credentials are missing, only the account's name is carried over and the mode stays
  // at its default, so the form can still be opened and filled in again.
  EXPECT_EQ(formOfAccount(account, std::nullopt), (AccountForm{.name = u"Den"_s}));
}

TEST(AccountFormTest, MarkTextsFollowTheLanguage) {
  const auto english = lookupAppLocalizations(u"en");
  const auto arabic = lookupAppLocalizations(u"ar");
  EXPECT_EQ(markText(FieldMark::required, *english), u"Required"_s);
  EXPECT_EQ(markText(FieldMark::invalidUrl, *english), u"Enter a valid URL"_s);
  EXPECT_EQ(markText(FieldMark::caseSensitive, *english), u"Passwords are case-sensitive"_s);
  // This mark has no words: a field can be flagged without a message under it.
  EXPECT_EQ(markText(FieldMark::marked, *english), QString());
  EXPECT_EQ(markText(FieldMark::notAPlaylist, *english), u"This isn’t a valid M3U playlist."_s);
  EXPECT_EQ(markText(FieldMark::tooLarge, *english),
            u"This file is too large to be an M3U playlist."_s);
  EXPECT_EQ(markText(FieldMark::required, *arabic), u"مطلوب"_s);
  EXPECT_EQ(markText(FieldMark::tooLarge, *arabic), u"هذا الملف أكبر من أن يكون قائمة M3U."_s);
}

}  // namespace
}  // namespace zelvo

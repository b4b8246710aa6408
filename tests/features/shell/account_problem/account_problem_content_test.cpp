/*
 * Checks the title, body, status, buttons and emblem that accountProblemContent makes from an
 * AccountProblem and a set of localized strings. problemOf builds each problem around one fixed
 * account, so a case changes only the kind, the failure, the host or the stored end date. The
 * English test walks a table with whole expected texts, the Arabic one looks at the values set
 * into its sentences, and the last one compares icons and colours by kind. No provider, server or
 * clock is involved.
 */
#include "features/shell/account_problem/account_problem_content.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/credentials/file_secret_store.h"
#include "shared/format/fixed_time_zone.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The last day of February 2026, in the afternoon of the fixed time zone.
const QDateTime kEnded(QDate(2026, 2, 28), QTime(12, 0), Qt::UTC);

// Without further arguments the account has the host tv.example:8080 and no end date. A case about
// an account without a host must therefore pass std::nullopt as the third argument, and a stored
// end date can only be given after it. The name is the same in every case, since the texts fall
// back to it.
AccountProblem problemOf(AccountProblemKind kind, std::optional<ZelvoFailure> failure = {},
                         std::optional<QString> displayHost = u"tv.example:8080"_s,
                         std::optional<QDateTime> expiresAt = std::nullopt) {
  return {.account = {.id = u"a1"_s,
                      .name = u"Home Cinema"_s,
                      .displayHost = std::move(displayHost),
                      .expiresAt = std::move(expiresAt)},
          .failure = std::move(failure),
          .kind = kind};
}

// One row of the English table. A status of std::nullopt means that no status is expected at all,
// which differs from an empty text. There is no field for the countdown, because its expected
// value follows from the kind of the problem.
struct ContentCase {
  const char* name;
  AccountProblem problem;
  QString title;
  QString body;
  std::optional<QString> status;
  ProblemButton primary;
  ProblemButton secondary;
};

using Kind = AccountProblemKind;
using Action = ProblemAction;
// This button and the next share one action and differ only in their label: the server and
// credentials cases expect this one, the expired and disabled cases the other.
const ProblemButton kSwitchAccount{u"Switch account"_s, std::nullopt, Action::switchAccount};
const ProblemButton kUseAnotherAccount{u"Use another account"_s, std::nullopt,
                                       Action::switchAccount};
const ProblemButton kRetryNow{u"Retry now"_s, std::nullopt, Action::retry};
// Triggers the same action as kRetryNow. Only the label and the icon differ, so a change to what
// retrying does reaches both buttons.
const ProblemButton kRefreshStatus{u"Refresh status"_s, ZvIcons::refresh, Action::retry};
// Begins with a space because the rows append it to the name of the host or account. That name
// stands between U+2068 and U+2069, the Unicode marks that isolate its direction, so a Latin host
// keeps its order inside a right-to-left sentence.
const QString kTenSeconds =
    u" didn’t answer within 10 seconds. This is usually temporary on the provider’s side."_s;

// Several rows differ only in where a value comes from, and so fix the order of preference. For
// the host it is the failure's, then the account's, then the account's name. For the end date the
// failure wins over the account: in the row with the server's date the account holds 29 January,
// 30 days before kEnded, yet the text says 28 Feb 2026. With neither date, the body is a sentence
// without one.
TEST(AccountProblemContent, TextsAndButtonsOfEachKindInEnglish) {
  const AppLocalizationsEn english;
  // In the row about the secrets file the path /d/c.json is found only inside the SecretFileError,
  // not in the failure's own text, so the expected body shows that the stored exception is looked
  // into. Its title and buttons stay those of ordinary refused credentials.
  for (const ContentCase& example : std::vector<ContentCase>{
           {"offline", problemOf(Kind::offline, ZelvoFailure::offline()), u"You’re offline"_s,
            u"Check Wi‑Fi or mobile data. Zelvo reconnects on its own as soon as you’re back."_s,
            std::nullopt,
            ProblemButton{u"Try again"_s, ZvIcons::refresh, Action::checkOnlineAndRetry},
            ProblemButton{u"Network settings"_s, std::nullopt, Action::openNetworkSettings}},
           {"server timed out: the host that timed out",
            problemOf(Kind::server, ZelvoFailure(ServerTimeoutFailure{.host = u"cdn.example"_s})),
            u"Server isn’t responding"_s, u"\u2068cdn.example\u2069"_s + kTenSeconds, std::nullopt,
            kRetryNow, kSwitchAccount},
           {"server timed out without a host: the account's host",
            problemOf(Kind::server, ZelvoFailure(ServerTimeoutFailure{})),
            u"Server isn’t responding"_s, u"\u2068tv.example:8080\u2069"_s + kTenSeconds,
            std::nullopt, kRetryNow, kSwitchAccount},
           {"server without failure or host: the account's name",
            problemOf(Kind::server, std::nullopt, std::nullopt), u"Server isn’t responding"_s,
            u"\u2068Home Cinema\u2069"_s + kTenSeconds, std::nullopt, kRetryNow, kSwitchAccount},
           {"server error: the failure's sentence",
            problemOf(Kind::server, ZelvoFailure(ServerErrorFailure{.statusCode = 500})),
            u"Server isn’t responding"_s,
            u"The provider’s server has a problem (error 500). Try again later."_s, std::nullopt,
            kRetryNow, kSwitchAccount},
           {"expired with the server's date",
            problemOf(Kind::expired, ZelvoFailure(AccountExpiredFailure{kEnded}), std::nullopt,
                      kEnded.addDays(-30)),
            u"This account has expired"_s,
            u"Your provider reports that “\u2068Home Cinema\u2069” ended on 28 Feb 2026. Renew it "
            u"with your "
            u"provider, then refresh here."_s,
            u"Expired"_s, kRefreshStatus, kUseAnotherAccount},
           {"expired with the stored date",
            problemOf(Kind::expired, ZelvoFailure(AccountExpiredFailure{}), std::nullopt, kEnded),
            u"This account has expired"_s,
            u"Your provider reports that “\u2068Home Cinema\u2069” ended on 28 Feb 2026. Renew it "
            u"with your "
            u"provider, then refresh here."_s,
            u"Expired"_s, kRefreshStatus, kUseAnotherAccount},
           {"expired without a date", problemOf(Kind::expired), u"This account has expired"_s,
            u"This subscription has expired."_s, u"Expired"_s, kRefreshStatus, kUseAnotherAccount},
           {"disabled by the server",
            problemOf(Kind::disabled, ZelvoFailure(AccountDisabledFailure{u"Banned"_s})),
            u"The provider has disabled this account (\u2068Banned\u2069)."_s, QString(),
            u"Disabled"_s, kRefreshStatus, kUseAnotherAccount},
           {"disabled by the stored status", problemOf(Kind::disabled),
            u"The provider has disabled this account (\u2068Disabled\u2069)."_s, QString(),
            u"Disabled"_s, kRefreshStatus, kUseAnotherAccount},
           {"credentials", problemOf(Kind::credentials, ZelvoFailure::invalidCredentials()),
            u"Sign-in no longer works"_s,
            u"Username or password is incorrect. Check the details from your provider and try "
            u"again."_s,
            std::nullopt, ProblemButton{u"Edit account"_s, ZvIcons::edit, Action::editAccount},
            kSwitchAccount},
           {"credentials, the secrets file unreadable",
            problemOf(Kind::credentials,
                      ZelvoFailure(UnknownFailure{
                          std::make_exception_ptr(SecretFileError(u"damaged"_s, u"/d/c.json"_s)),
                          u"damaged"_s})),
            u"Sign-in no longer works"_s,
            u"The file that keeps your passwords and PIN, /d/c.json, is damaged or cannot be "
            u"read. It is kept as it is: to go on, remove the account or enter its password again "
            u"in Manage IPTV accounts."_s,
            std::nullopt, ProblemButton{u"Edit account"_s, ZvIcons::edit, Action::editAccount},
            kSwitchAccount},
       }) {
    const AccountProblemContent content = accountProblemContent(example.problem, english);
    // EXPECT rather than ASSERT lets the remaining fields and rows run after a mismatch, and the
    // row's name tells which one failed.
    EXPECT_EQ(content.title, example.title) << example.name;
    // A null and an empty QString compare equal, so the QString() in the disabled rows accepts
    // either.
    EXPECT_EQ(content.body, example.body) << example.name;
    EXPECT_EQ(content.status, example.status) << example.name;
    // Holds for every server row, whatever the failure, including the one with HTTP 500 whose body
    // mentions no ten seconds.
    EXPECT_EQ(content.countsDown, example.problem.kind == Kind::server) << example.name;
    EXPECT_EQ(content.primary, example.primary) << example.name;
    EXPECT_EQ(content.secondary, example.secondary) << example.name;
  }
}

TEST(AccountProblemContent, ArabicNamesTheHostTheAccountAndTheDate) {
  const AppLocalizationsAr arabic;
  // A server problem without a failure takes the timeout sentence, here with the default host of
  // problemOf.
  EXPECT_EQ(
      accountProblemContent(problemOf(Kind::server), arabic).body,
      u"لم يردّ \u2068tv.example:8080\u2069 خلال 10 ثوانٍ. غالبًا ما تكون المشكلة مؤقتة لدى المزوّد."_s);
  const AccountProblemContent expired =
      accountProblemContent(problemOf(Kind::expired, std::nullopt, std::nullopt, kEnded), arabic);
  // Only the text before the date and the year are compared, so the test doesn't depend on how the
  // day and month are written in Arabic.
  EXPECT_TRUE(expired.body.startsWith(u"يفيد مزوّدك بأن «\u2068Home Cinema\u2069» انتهى في "_s))
      << expired.body.toStdString();
  EXPECT_TRUE(expired.body.contains(u"2026"_s)) << expired.body.toStdString();
  EXPECT_EQ(expired.status, u"منتهٍ"_s);
  EXPECT_EQ(
      accountProblemContent(
          problemOf(Kind::disabled, ZelvoFailure(AccountDisabledFailure{u"Banned"_s})), arabic)
          .title,
      u"عطّل المزوّد هذا الحساب (\u2068Banned\u2069)."_s);
}

// The colours are QRgb values, with the alpha in the top byte. The discs are faint tints: 0x1A is
// 26 of 255, about 10 %, and 0x24 is 36 of 255, about 14 %. Server and credentials share their
// emblem colour and the disc's red, so only the alpha tells their discs apart. Expired and
// disabled look the same.
TEST(AccountProblemContent, EmblemOfEachKind) {
  const AppLocalizationsEn english;
  struct Emblem {
    Kind kind;
    ZvIcons icon;
    QRgb color;
    QRgb disc;
  };
  for (const Emblem& example : std::vector<Emblem>{
           {Kind::offline, ZvIcons::wifiOff, 0xFFFFC65C, 0x1AFFC65C},
           {Kind::server, ZvIcons::server, 0xFFFF8C8C, 0x1AFF6B6B},
           {Kind::expired, ZvIcons::calendar, 0xFFFFC65C, 0x1AFFC65C},
           {Kind::disabled, ZvIcons::calendar, 0xFFFFC65C, 0x1AFFC65C},
           {Kind::credentials, ZvIcons::key, 0xFFFF8C8C, 0x24FF6B6B},
       }) {
    const AccountProblemContent content = accountProblemContent(problemOf(example.kind), english);
    // These rows have no name, so a failure prints the number of the kind instead.
    EXPECT_EQ(content.emblem, example.icon) << int(example.kind);
    EXPECT_EQ(content.emblemColor.rgba(), example.color) << int(example.kind);
    EXPECT_EQ(content.discColor.rgba(), example.disc) << int(example.kind);
  }
}

}  // namespace
}  // namespace zelvo

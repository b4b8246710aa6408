#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "features/common/account/account_gradient.h"
#include "features/profiles/account_menu.h"
#include "features/profiles/profile_tiles.h"
#include "shared/format/fixed_time_zone.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const AccountGradient kPairs[] = {
    {QColor(u"#FF8A4C"_s), QColor(u"#B43A12"_s)}, {QColor(u"#2FBF91"_s), QColor(u"#0D4A44"_s)},
    {QColor(u"#FFC65C"_s), QColor(u"#C2457A"_s)}, {QColor(u"#6C8CFF"_s), QColor(u"#2B1A6B"_s)},
    {QColor(u"#5A5A6E"_s), QColor(u"#1E1E28"_s)},
};

TEST(AccountGradient, PicksThePairOfTheCodeUnitSumModuloFive) {
  const struct {
    QString id;
    int pair;
  } cases[] = {
      {u""_s, 0},                          // no units: the first pair
      {u"abc"_s, 4},                       // 97 + 98 + 99 = 294
      {u"cab"_s, 4},                       // the same units in another order
      {u"a"_s, 2},                         // 97
      {u"b"_s, 3},                         // 98
      {u"d"_s, 0},                         // 100
      {u"e"_s, 1},                         // 101
      {u"ع"_s, 3},                         // U+0639: 1593
      {u"😀"_s, 4},                         // two units, 0xD83D + 0xDE00 = 112189
      {QString(70000, QChar(0xFFFF)), 0},  // 70,000 × 65,535 overflows 32 bits, not 64
  };
  for (const auto& [id, pair] : cases) {
    EXPECT_EQ(accountGradient(id), kPairs[pair]) << id.left(8).toStdString();
  }
  for (const AccountGradient& pair : kPairs) {
    EXPECT_EQ(pair.start.alpha(), 255);
    EXPECT_EQ(pair.end.alpha(), 255);
  }
}

Account account(const QString& id, bool isDefault = false) {
  return {.id = id, .name = id, .kind = AccountKind::xtream, .isDefault = isDefault};
}

TEST(HighlightedAccount, IsTheFirstDefaultElseTheFirstAccount) {
  const struct {
    QList<Account> accounts;
    std::optional<QString> highlighted;
  } cases[] = {
      {{}, std::nullopt},
      {{account(u"a"_s), account(u"b"_s)}, u"a"_s},
      {{account(u"a"_s), account(u"b"_s, true)}, u"b"_s},
      {{account(u"a"_s), account(u"b"_s, true), account(u"c"_s, true)}, u"b"_s},
  };
  for (const auto& [accounts, highlighted] : cases) {
    const std::optional<Account> found = highlightedAccount(accounts);
    EXPECT_EQ(found ? std::optional(found->id) : std::nullopt, highlighted);
  }
}

TEST(AccountMenu, OffersSetAsDefaultOnlyForAccountsThatAreNotTheDefault) {
  EXPECT_EQ(menuResultsOf(accountMenuChoices(account(u"a"_s, true))),
            QStringList({u"edit"_s, u"delete"_s}));
  EXPECT_EQ(menuResultsOf(accountMenuChoices(account(u"a"_s, false))),
            QStringList({u"edit"_s, u"default"_s, u"delete"_s}));
}

TEST(AccountMenu, ReadsTheSheetsResultAndNothingElse) {
  const struct {
    QVariant result;
    std::optional<AccountMenuChoice> choice;
  } cases[] = {
      {u"edit"_s, AccountMenuChoice::edit},
      {u"default"_s, AccountMenuChoice::makeDefault},
      {u"delete"_s, AccountMenuChoice::remove},
      {QVariant(), std::nullopt},  // dismissed
      {u"Delete"_s, std::nullopt},
      {true, std::nullopt},
  };
  for (const auto& [result, choice] : cases) {
    EXPECT_EQ(menuChoiceOf(result), choice) << result.toString().toStdString();
  }
}

TEST(ProfileGrid, HasFourCellsFrom600WideAndThreeBelowFillingTheRow) {
  EXPECT_EQ(profileColumns(599), 3);
  EXPECT_EQ(profileColumns(600), 4);
  EXPECT_DOUBLE_EQ(profileCellWidth(600, 4), (600 - 42) / 4.0);
  EXPECT_DOUBLE_EQ(profileCellWidth(390, 3), (390 - 28) / 3.0);
  // A full row starts at the left edge and ends at the right one.
  EXPECT_DOUBLE_EQ(profileCellX(0, 8, 600, 4), 0);
  EXPECT_DOUBLE_EQ(profileCellX(3, 8, 600, 4) + profileCellWidth(600, 4), 600);
  // A last row of two cells in a three-cell grid is centred.
  const qreal cell = profileCellWidth(300, 3);
  EXPECT_DOUBLE_EQ(profileCellX(3, 5, 300, 3), (300 - 2 * cell - 14) / 2);
  EXPECT_DOUBLE_EQ(profileCellX(4, 5, 300, 3), (300 - 2 * cell - 14) / 2 + cell + 14);
}

TEST(ProfileTiles, ShowTheKindTheDefaultTheHighlightAndTheLastUse) {
  const QDateTime now(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);
  Account fiber{.id = u"fiber"_s,
                .name = u"Home Fiber"_s,
                .kind = AccountKind::xtream,
                .status = AccountStatus::active,
                .isDefault = false,
                .lastUsedAt = now.addSecs(-2 * 3600)};
  Account box{.id = u"box"_s,
              .name = u"Sport 2"_s,
              .kind = AccountKind::m3u,
              .status = AccountStatus::expired,
              .isDefault = true,
              .lastUsedAt = now.addSecs(-60)};
  Account file{.id = u"file"_s,
               .name = u"قنوات العائلة"_s,
               .kind = AccountKind::file,
               .status = AccountStatus::unknown};

  const struct {
    QString language;
    QString fiberCaption;
    QString expired;
    QString never;
    QString fileBadge;
  } languages[] = {
      {u"en"_s, u"2 h ago"_s, u"This account has expired"_s, u"Not opened yet"_s, u"FILE"_s},
      {u"ar"_s, u"قبل ساعتين"_s, u"انتهت صلاحية هذا الحساب"_s, u"لم يُفتح بعد"_s, u"ملف"_s},
  };
  for (const auto& texts : languages) {
    const std::unique_ptr<AppLocalizations> l10n = lookupAppLocalizations(texts.language);
    const QList<ProfileTile> tiles = profileTiles(*l10n, {fiber, box, file}, now);
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0].badge, u"XTREAM"_s);
    EXPECT_EQ(tiles[1].badge, u"M3U"_s);
    EXPECT_EQ(tiles[2].badge, texts.fileBadge);
    EXPECT_EQ(tiles[0].caption, (TileCaption{texts.fiberCaption, false}));
    EXPECT_EQ(tiles[1].caption, (TileCaption{texts.expired, true}));
    EXPECT_EQ(tiles[2].caption, (TileCaption{texts.never, false}));
    EXPECT_EQ(tiles[1].initials, u"S2"_s);
    EXPECT_EQ(tiles[2].initials, u"قا"_s);
    EXPECT_EQ(tiles[1].gradientStart, accountGradient(u"box").start);
    EXPECT_EQ(tiles[1].gradientEnd, accountGradient(u"box").end);
    EXPECT_FALSE(tiles[0].highlighted);
    EXPECT_TRUE(tiles[1].highlighted && tiles[1].isDefault);
    EXPECT_FALSE(tiles[2].highlighted);
  }
}

}  // namespace
}  // namespace zelvo

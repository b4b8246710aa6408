/*
 * Checks that a diff computed by key turns one list into another when it is replayed on the old
 * list, and that it needs no more moves than expected. Strings stand for lists, one character per
 * row, and a helper replays the diff and compares the outcome with the new list. The remaining
 * tests set row versions by hand to get content changes, and reverse a long list to get a reset.
 */
#include "core/models/list_diff.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct Item {
  QString key;
  int version = 0;
  friend bool operator==(const Item&, const Item&) = default;
};

QList<Item> itemsOf(const QString& keys) {
  QList<Item> items;
  for (const QChar key : keys) {
    items.append({QString(key)});
  }
  return items;
}

QString keyOf(const Item& item) {
  return item.key;
}

// Applies a diff the way a list model does and returns the resulting keys.
QString applied(const QList<Item>& before, const QList<Item>& after, const ListDiff& diff) {
  QList<Item> rows = before;
  // The order of the steps matters, because the indices of each step refer to the list the earlier
  // ones left behind: moves count rows after the removals, insertions after the moves.
  for (const auto& range : diff.removed) {
    rows.remove(range.first, range.last - range.first + 1);
  }
  for (const auto& move : diff.moves) {
    rows.move(move.from, move.to);
  }
  for (const auto& range : diff.inserted) {
    for (int index = range.first; index <= range.last; ++index) {
      // One index serves both lists, which works only when everything in front of it already
      // stands in its final place.
      rows.insert(index, after[index]);
    }
  }
  for (const int index : diff.changed) {
    rows[index] = after[index];
  }
  QString keys;
  for (const Item& row : rows) {
    keys += row.key;
  }
  EXPECT_EQ(rows, after);
  return keys;
}

struct DiffCase {
  const char* name;
  QString before;
  QString after;
  int moves;
};

class DiffByKey : public ::testing::TestWithParam<DiffCase> {};

TEST_P(DiffByKey, TurnsTheOldListIntoTheNewWithTheFewestMoves) {
  const QList<Item> before = itemsOf(GetParam().before);
  const QList<Item> after = itemsOf(GetParam().after);
  const ListDiff diff = diffByKey(before, after, &keyOf);
  ASSERT_FALSE(diff.reset);
  EXPECT_EQ(applied(before, after, diff), GetParam().after);
  EXPECT_EQ(static_cast<int>(diff.moves.size()), GetParam().moves);
}

// In TwoSwapped a, c, d and f keep their relative order, so only b and e have to move, which gives
// 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, DiffByKey,
    ::testing::Values(DiffCase{"Same", u"abcdef"_s, u"abcdef"_s, 0},
                      DiffCase{"Appended", u"abc"_s, u"abcde"_s, 0},
                      DiffCase{"RemovedAndInserted", u"abcdef"_s, u"axcyf"_s, 0},
                      DiffCase{"OneMovedToTheFront", u"abcd"_s, u"dabc"_s, 1},
                      DiffCase{"OneMovedToTheEnd", u"dabc"_s, u"abcd"_s, 1},
                      DiffCase{"TwoSwapped", u"abcdef"_s, u"aecdbf"_s, 2},
                      DiffCase{"EverythingAtOnce", u"abcdefgh"_s, u"hxbadgey"_s, 3},
                      DiffCase{"FromEmpty", QString(), u"ab"_s, 0},
                      DiffCase{"ToEmpty", u"ab"_s, QString(), 0}),
    [](const ::testing::TestParamInfo<DiffCase>& param) { return std::string(param.param.name); });

TEST(DiffByKeyChanges, ReportsRowsWhoseContentChangedUnderTheSameKey) {
  const QList<Item> before{{u"a"_s, 1}, {u"b"_s, 1}, {u"c"_s, 1}};
  const QList<Item> after{{u"c"_s, 2}, {u"a"_s, 1}, {u"b"_s, 2}};
  const ListDiff diff = diffByKey(before, after, &keyOf);
  // The indices are those of the new list: c and b went from version 1 to 2 and stand at 0 and 2,
  // while a only moved and is left out.
  EXPECT_EQ(diff.changed, (std::vector<int>{0, 2}));
  EXPECT_EQ(applied(before, after, diff), u"cab"_s);
  EXPECT_TRUE(diffByKey(before, before, &keyOf).isEmpty());
}

TEST(DiffByKeyChanges, AsksForAResetWhenTheOrderChangedThroughout) {
  QList<Item> before;
  for (int index = 0; index < 1000; ++index) {
    before.append({QString::number(index)});
  }
  // Reversed, no two rows keep their relative order, so step by step it would take 999 moves.
  QList<Item> after(before.rbegin(), before.rend());
  EXPECT_TRUE(diffByKey(before, after, &keyOf).reset);
}

}  // namespace
}  // namespace zelvo

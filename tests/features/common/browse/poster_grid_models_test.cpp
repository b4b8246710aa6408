#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <memory>

#include "features/common/browse/poster_grid_rows.h"
#include "features/common/browse/poster_list_model.h"
#include "features/common/browse/poster_row_cells.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A source of `count` rows whose display text is "item <row>".
std::unique_ptr<QStandardItemModel> source(int count) {
  auto model = std::make_unique<QStandardItemModel>();
  for (int row = 0; row < count; ++row) {
    model->appendRow(new QStandardItem(u"item %1"_s.arg(row)));
  }
  return model;
}

// Every check of Qt's model tester on `model` while it lives, failing the test on a fault.
std::unique_ptr<QAbstractItemModelTester> checked(QAbstractItemModel* model) {
  return std::make_unique<QAbstractItemModelTester>(
      model, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

int cellIndexRole(const PosterRowCells& cells) {
  return cells.roleNames().key("cellIndex");
}

// The display texts and cell indexes of a row's cells, "text@index".
QStringList cellsOf(const PosterRowCells& cells) {
  QStringList shown;
  for (int row = 0; row < cells.rowCount(); ++row) {
    const QModelIndex index = cells.index(row);
    shown << index.data().toString() + u'@' + index.data(cellIndexRole(cells)).toString();
  }
  return shown;
}

TEST(PosterGridRowsTest, OneRowPerColumnsCellsTheLastOnePartial) {
  struct Case {
    int items;
    int columns;
    int rows;
  };
  for (const Case& c : {Case{0, 3, 0}, Case{1, 3, 1}, Case{3, 3, 1}, Case{4, 3, 2},
                        Case{100'000, 8, 12'500}, Case{100'001, 8, 12'501}, Case{5, 0, 5}}) {
    const auto items = source(c.items);
    PosterGridRows rows;
    const auto tester = checked(&rows);
    rows.setColumns(c.columns);
    rows.setSource(items.get());
    EXPECT_EQ(rows.rowCount(), c.rows) << c.items << " items in " << c.columns << " columns";
    if (c.rows > 0) {
      EXPECT_EQ(rows.index(c.rows - 1).data(PosterGridRows::FirstCellRole).toInt(),
                (c.rows - 1) * std::max(1, c.columns));
    }
  }
}

// The rows follow the items and the column count by inserting and removing rows at the end and
// changing the rows that stay, never by resetting the view's delegates.
TEST(PosterGridRowsTest, FollowsItsItemsAndColumnsWithoutAReset) {
  const auto items = source(10);
  PosterGridRows rows;
  const auto tester = checked(&rows);
  rows.setColumns(3);
  rows.setSource(items.get());
  QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
  QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);

  items->removeRows(4, 6);
  EXPECT_EQ(rows.rowCount(), 2);
  items->appendRow(new QStandardItem(u"more"_s));
  items->appendRow(new QStandardItem(u"more"_s));
  EXPECT_EQ(rows.rowCount(), 2);
  items->appendRow(new QStandardItem(u"more"_s));
  EXPECT_EQ(rows.rowCount(), 3);
  rows.setColumns(2);
  EXPECT_EQ(rows.rowCount(), 4);
  EXPECT_EQ(rows.index(2).data(PosterGridRows::FirstCellRole).toInt(), 4);
  EXPECT_GT(changes.size(), 0);
  EXPECT_EQ(resets.size(), 0);
}

// A row's cells are the items from its first cell on, as many as there are columns, fewer at the
// end; the cell index is the item's row in the source.
TEST(PosterRowCellsTest, ShowsTheItemsOfItsRow) {
  struct Case {
    int first;
    int columns;
    QStringList cells;
  };
  const auto items = source(8);
  for (const Case& c : {Case{0, 3, {u"item 0@0"_s, u"item 1@1"_s, u"item 2@2"_s}},
                        Case{6, 3, {u"item 6@6"_s, u"item 7@7"_s}}, Case{8, 3, {}}, Case{30, 3, {}},
                        Case{-4, 1, {u"item 0@0"_s}}, Case{3, 0, {u"item 3@3"_s}}}) {
    PosterRowCells cells;
    const auto tester = checked(&cells);
    cells.setColumns(c.columns);
    cells.setFirst(c.first);
    cells.setSource(items.get());
    EXPECT_EQ(cellsOf(cells), c.cells) << "from " << c.first << " in " << c.columns << " columns";
  }
}

// A reused row moves to other items: its cells stay (no reset, no removal while the row stays
// full) and announce their new data; the source's changes reach only the cells they touch.
TEST(PosterRowCellsTest, MovesToOtherItemsInPlaceAndPassesOnTheSourcesChanges) {
  const auto items = source(8);
  PosterRowCells cells;
  const auto tester = checked(&cells);
  cells.setColumns(3);
  cells.setSource(items.get());
  QSignalSpy resets(&cells, &QAbstractItemModel::modelReset);
  QSignalSpy removals(&cells, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changes(&cells, &QAbstractItemModel::dataChanged);

  cells.setFirst(3);
  EXPECT_EQ(cellsOf(cells), (QStringList{u"item 3@3"_s, u"item 4@4"_s, u"item 5@5"_s}));
  EXPECT_EQ(resets.size(), 0);
  EXPECT_EQ(removals.size(), 0);
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.front().at(0).toModelIndex().row(), 0);
  EXPECT_EQ(changes.front().at(1).toModelIndex().row(), 2);

  changes.clear();
  items->item(1)->setText(u"before the row"_s);
  items->item(4)->setText(u"changed"_s);
  ASSERT_EQ(changes.size(), 1) << "only the change inside the row";
  EXPECT_EQ(changes.front().at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changes.front().at(1).toModelIndex().row(), 1);
  EXPECT_EQ(cellsOf(cells), (QStringList{u"item 3@3"_s, u"changed@4"_s, u"item 5@5"_s}));

  cells.setFirst(6);
  EXPECT_EQ(cellsOf(cells), (QStringList{u"item 6@6"_s, u"item 7@7"_s}));
  EXPECT_EQ(removals.size(), 1) << "the last row is short";
  items->insertRow(0, new QStandardItem(u"new first"_s));
  EXPECT_EQ(cellsOf(cells), (QStringList{u"item 5@6"_s, u"item 6@7"_s, u"item 7@8"_s}));
  EXPECT_EQ(resets.size(), 0);
}

// The cells carry the source's roles and a cell index of their own that takes none of them; a
// source that goes away leaves no cells.
TEST(PosterRowCellsTest, KeepsTheSourcesRolesAndLetsItGo) {
  auto posters = std::make_unique<PosterListModel>();
  posters->setEntries({{.itemId = Utf8Text(u"m1"_s), .title = Utf8Text(u"Dune"_s)},
                       {.itemId = Utf8Text(u"m2"_s), .title = Utf8Text(u"Heat"_s)}});
  PosterRowCells cells;
  const auto tester = checked(&cells);
  cells.setColumns(3);
  cells.setSource(posters.get());
  const QHash<int, QByteArray> roles = cells.roleNames();
  for (const auto& [role, name] : posters->roleNames().asKeyValueRange()) {
    EXPECT_EQ(roles.value(role), name);
  }
  EXPECT_FALSE(posters->roleNames().contains(cellIndexRole(cells)));
  EXPECT_EQ(cells.index(1).data(PosterListModel::TitleRole).toString(), u"Heat"_s);
  EXPECT_EQ(cells.index(1).data(cellIndexRole(cells)).toInt(), 1);

  posters.reset();
  EXPECT_EQ(cells.rowCount(), 0);
  EXPECT_EQ(cells.source(), nullptr);
}

}  // namespace
}  // namespace zelvo

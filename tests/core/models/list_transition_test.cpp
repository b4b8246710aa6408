#include "core/models/list_transition.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QString>
#include <QStringList>

#include "core/models/keyed_list_model.h"
#include "support/row_mirror.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A row: its key and a mark that tells the old content of a key from the new.
struct Row {
  QChar key;
  QChar mark;
  friend bool operator==(const Row&, const Row&) = default;
};

// Rows of the keys of a line, each marked with `mark`.
QList<Row> rowsOf(const QString& keys, QChar mark) {
  QList<Row> rows;
  for (const QChar key : keys) {
    rows.append({key, mark});
  }
  return rows;
}

QChar rowKeyOf(const Row& row) {
  return row.key;
}

// The rows as one line, each key followed by its mark.
QString lineOf(const QList<Row>& rows) {
  QString line;
  for (const Row& row : rows) {
    line += row.key;
    line += row.mark;
  }
  return line;
}

QString lineOf(const ListTransition<QList<Row>>& walk) {
  QList<Row> rows;
  for (int index = 0; index < walk.count(); ++index) {
    rows.append(walk.at(index));
  }
  return lineOf(rows);
}

// One step taken on a list by editing it, as a model without a transition would.
void take(QList<Row>& rows, const ListStep& step, const QList<Row>& after) {
  switch (step.kind) {
    case ListStep::Kind::remove:
      rows.remove(step.first, step.last - step.first + 1);
      break;
    case ListStep::Kind::move:
      rows.move(step.first, step.to);
      break;
    case ListStep::Kind::insert:
      for (int index = step.first; index <= step.last; ++index) {
        rows.insert(index, after[index]);
      }
      break;
  }
}

// After every step the walk shows the list that editing the old list step by step gives: rows that
// stay as they were (the model refreshes those that changed afterwards), new rows as they are; and
// it ends on the new list's keys.
TEST(ListTransitionTest, EveryStepShowsTheListThatEditingGives) {
  const struct {
    const char16_t* before;
    const char16_t* after;
  } cases[] = {
      {u"abcdef", u"abcdef"},
      {u"abc", u"abcde"},
      {u"abcdef", u"axcyf"},
      {u"abcd", u"dabc"},
      {u"dabc", u"abcd"},
      {u"abcdef", u"aecdbf"},
      {u"abcdefgh", u"hxbadgey"},
      {u"", u"ab"},
      {u"ab", u""},
      {u"abcdefghij", u"bdfhj"},
      {u"acegi", u"abcdefghij"},
      {u"abcdefgh", u"xbyd1fz"},
  };
  for (const auto& item : cases) {
    const QString beforeKeys = QString::fromUtf16(item.before);
    const QString afterKeys = QString::fromUtf16(item.after);
    SCOPED_TRACE(QString(beforeKeys + u" → "_s + afterKeys).toStdString());
    const QList<Row> before = rowsOf(beforeKeys, u'0');
    const QList<Row> after = rowsOf(afterKeys, u'1');
    const ListDiff diff = diffByKey(before, after, &rowKeyOf);
    ASSERT_FALSE(diff.reset);

    ListTransition<QList<Row>> walk(before, after, diff);
    QList<Row> edited = before;
    EXPECT_EQ(lineOf(walk), lineOf(edited));
    int steps = 0;
    while (const std::optional<ListStep> step = walk.next()) {
      take(edited, *step, after);
      walk.advance();
      ++steps;
      EXPECT_EQ(lineOf(walk), lineOf(edited)) << "after step " << steps;
    }
    EXPECT_EQ(steps, int(diff.removed.size() + diff.moves.size() + diff.inserted.size()));
    for (int index = 0; index < walk.count(); ++index) {
      EXPECT_EQ(walk.at(index).key, after[index].key);
    }
    EXPECT_EQ(walk.count(), after.size());
  }
}

// A row that counts how often rows are copied or moved into place, as editing a list does.
struct CountedRow {
  int key = 0;
  int version = 0;
  int* placed = nullptr;

  CountedRow() = default;
  CountedRow(int rowKey, int rowVersion, int* counter)
      : key(rowKey), version(rowVersion), placed(counter) {}
  CountedRow(const CountedRow& other)
      : key(other.key), version(other.version), placed(other.placed) {
    ++*placed;
  }
  CountedRow& operator=(const CountedRow& other) {
    key = other.key;
    version = other.version;
    placed = other.placed;
    ++*placed;
    return *this;
  }
  ~CountedRow() = default;

  friend bool operator==(const CountedRow& one, const CountedRow& other) {
    return one.key == other.key && one.version == other.version;
  }
};

class CountedRows : public KeyedListModel<CountedRow> {
 public:
  using KeyedListModel::KeyedListModel;

  void show(QList<CountedRow> rows) {
    replaceRows(std::move(rows), [](const CountedRow& row) { return row.key; });
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const CountedRow* row = rowAt(index);
    if (!row) {
      return {};
    }
    if (role == Qt::UserRole) {
      return QString::number(row->key);
    }
    return role == Qt::DisplayRole
               ? QVariant(QString(QString::number(row->key) + u'.' + QString::number(row->version)))
               : QVariant();
  }
};

// A new list with hundreds of runs of rows gone and come reaches the views as one signal per run,
// each read as the signals so far describe the rows (rows that stay as they were until the rows
// that changed are announced); the model gets there without moving a row, where editing its list
// run by run would move the rows behind each run, each time.
TEST(KeyedListModelTest, ANewListWalksThereWithoutMovingItsRows) {
  int placed = 0;
  QList<CountedRow> before;
  QList<CountedRow> after;
  QStringList expected;
  for (int key = 0; key < 3000; ++key) {
    before.append(CountedRow(key, 0, &placed));
    if (key % 10 == 3) {
      continue;  // gone
    }
    const int version = key % 7 == 0 ? 1 : 0;  // changed
    after.append(CountedRow(key, version, &placed));
    expected.append(QString(QString::number(key) + u'.' + QString::number(version)));
    if (key % 10 == 5) {
      after.append(CountedRow(100000 + key, 0, &placed));  // new
      expected.append(QString::number(100000 + key) + u".0"_s);
    }
  }
  CountedRows model;
  model.show(before);
  const QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
  const testing::RowMirror mirror(model, Qt::UserRole);
  const QPersistentModelIndex held(model.index(2000));

  placed = 0;
  model.show(after);
  EXPECT_EQ(placed, 0) << "rows copied or moved on the way";
  EXPECT_EQ(mirror.steps(), 600);
  EXPECT_EQ(mirror.resets(), 0);
  EXPECT_EQ(mirror.keys().size(), expected.size());
  QStringList shown;
  for (int row = 0; row < model.rowCount(); ++row) {
    shown.append(model.index(row).data().toString());
  }
  EXPECT_EQ(shown, expected);
  ASSERT_TRUE(held.isValid());
  EXPECT_EQ(held.data().toString(), u"2000.0"_s) << "a row that stays is followed by its key";
}

}  // namespace
}  // namespace zelvo

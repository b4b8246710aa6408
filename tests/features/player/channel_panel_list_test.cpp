#include "features/player/channel_panel_list.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QList>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Rows of the ids in a line ("a b c"); an id ending in "!" has a programme.
QList<ChannelPanelRow> rowsOf(const QString& line) {
  QList<ChannelPanelRow> rows;
  for (QString id : line.split(u' ', Qt::SkipEmptyParts)) {
    const bool onAir = id.endsWith(u'!');
    id.remove(u'!');
    rows.append({.id = id, .name = id.toUpper(), .programme = onAir ? u"On air"_s : QString()});
  }
  return rows;
}

QString idsOf(const ChannelPanelList& list) {
  QStringList ids;
  for (int row = 0; row < list.rowCount(); ++row) {
    ids.append(list.data(list.index(row), ChannelPanelList::ChannelIdRole).toString());
  }
  return ids.join(u' ');
}

// Each new list reaches the view as the row operations between the two lists, never as a reset
// (which would throw the view back to the top): rows that stay keep their place in the view, and
// what the view reads afterwards is the new list.
TEST(ChannelPanelListTest, ANewListChangesOnlyTheRowsThatDiffer) {
  struct Case {
    const char16_t* before;
    const char16_t* after;
  };
  for (const Case& tried : {
           Case{u"", u"a b c d"},             // the first list
           Case{u"a b c d", u"a b x c d"},    // a channel added in the middle
           Case{u"a b c d", u"a d"},          // channels removed
           Case{u"a b c d", u"d a b c"},      // a channel moved to the top
           Case{u"a b c d e", u"a d c b e"},  // two channels swapped
           Case{u"a b c d", u"a b! c d!"},    // programmes changed
           Case{u"a b c d", u"x c! a y"},     // everything at once
           Case{u"a b c d", u""},             // the list emptied
       }) {
    SCOPED_TRACE(
        QString(QString::fromUtf16(tried.before) + u" → "_s + QString::fromUtf16(tried.after))
            .toStdString());
    ChannelPanelList list;
    list.setRows(rowsOf(QString::fromUtf16(tried.before)));
    const QAbstractItemModelTester tester(&list,
                                          QAbstractItemModelTester::FailureReportingMode::Fatal);
    QList<QPersistentModelIndex> held;
    for (int row = 0; row < list.rowCount(); ++row) {
      held.append(QPersistentModelIndex(list.index(row)));
    }
    const QSignalSpy resets(&list, &QAbstractItemModel::modelReset);

    const QList<ChannelPanelRow> after = rowsOf(QString::fromUtf16(tried.after));
    list.setRows(after);
    EXPECT_EQ(list.rows(), after);
    EXPECT_EQ(idsOf(list), QString::fromUtf16(tried.after).remove(u'!'));
    EXPECT_EQ(resets.count(), 0);
    for (const QPersistentModelIndex& index : held) {
      if (index.isValid()) {
        const QString id = index.data(ChannelPanelList::ChannelIdRole).toString();
        EXPECT_EQ(index.data(ChannelPanelList::NameRole).toString(), id.toUpper())
            << "a row that stays is followed to its new place";
      }
    }
  }
}

TEST(ChannelPanelListTest, TheSameListChangesNothing) {
  ChannelPanelList list;
  list.setRows(rowsOf(u"a b! c"_s));
  const QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
  const QSignalSpy resets(&list, &QAbstractItemModel::modelReset);
  list.setRows(rowsOf(u"a b! c"_s));
  EXPECT_EQ(changes.count() + resets.count(), 0);
}

}  // namespace
}  // namespace zelvo

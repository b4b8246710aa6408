#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QVariantMap>
#include <chrono>

#include "features/player/channels/channel_panel_model.h"
#include "support/screen_test.h"
#include "support/screens/channel_panel_gallery_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The panel over the gallery's channels in a window as wide as the player shows it. The test
// stands in for the player: a zap plays the channel, and the panel is told which one plays.
class ChannelPanelScreenTest : public ScreenTest {
 protected:
  void open(const QString& channelId, const QString& categoryId, const QString& categoryName,
            QSize size = {300, 760}, ScreenLanguage language = ScreenLanguage::english) {
    QVariantMap properties = prepareChannelPanelGallery(screen);
    screen.setLanguage(language);
    properties[u"channelId"_s] = channelId;
    properties[u"categoryId"_s] = categoryId;
    properties[u"categoryName"_s] = categoryName;
    screen.load(ScreenSource::type(u"ChannelPanel"_s), properties, size);
    QQuickItem* panel = screen.root();
    auto* model = panel->property("model").value<ChannelPanelModel*>();
    QObject::connect(model, &ChannelPanelModel::zapRequested, panel,
                     [panel](const QString& id) { panel->setProperty("channelId", id); });
    closes = std::make_unique<QSignalSpy>(panel, SIGNAL(close()));
  }

  // Runs the event loop until the panel lists `count` rows, then lets the view place its opening
  // position.
  void settle(int count) {
    ASSERT_TRUE(waitUntil([&] { return list()->property("count").toInt() == count; }));
    screen.advance(kFrame * 2);
  }

  QQuickItem* list() { return screen.item(u"channelPanelList"); }
  qreal scrolled() { return list()->property("contentY").toReal(); }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  // Where a row starts in the list's visible area.
  qreal shownAt(QStringView row) { return screen.item(row)->mapToItem(list(), QPointF()).y(); }
  // The row's equaliser, made only while the row plays; none otherwise.
  QQuickItem* equalizer(QStringView row) {
    return screen.item(row)->findChild<QQuickItem*>(u"panelRowEqualizer"_s);
  }
  bool showsEqualizer(QStringView row) {
    const QQuickItem* shown = equalizer(row);
    return shown != nullptr && shown->isVisible();
  }

  static QAccessibleInterface* accessible(QQuickItem* item) {
    return QAccessible::queryAccessibleInterface(item);
  }
  static void press(QQuickItem* item) {
    accessible(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }

  std::unique_ptr<QSignalSpy> closes;
};

TEST_F(ChannelPanelScreenTest, OpensAtThePlayingChannelAndZapsWithoutScrolling) {
  open(u"news10"_s, u"news"_s, u"News & Current Affairs"_s);
  settle(30);
  EXPECT_EQ(scrolled(), 480);
  EXPECT_EQ(text(u"channelPanelCount"), u"30 channels"_s);
  EXPECT_EQ(text(u"channelPanelTitle"), u"News & Current Affairs"_s);
  EXPECT_EQ(shownAt(u"channelRow_news10"), 120) << "two rows above the playing one";

  QAccessibleInterface* playing = accessible(screen.item(u"channelRow_news10"));
  EXPECT_EQ(playing->role(), QAccessible::Button);
  EXPECT_EQ(playing->text(QAccessible::Name), u"Capital Live"_s);
  EXPECT_TRUE(playing->state().selected);
  EXPECT_TRUE(showsEqualizer(u"channelRow_news10"));
  EXPECT_EQ(equalizer(u"channelRow_news11"), nullptr) << "only the playing row makes one";
  EXPECT_TRUE(
      screen.item(u"channelRow_news12")->findChild<QQuickItem*>(u"panelRowLock"_s)->isVisible());
  EXPECT_FALSE(
      screen.item(u"channelRow_news11")->findChild<QQuickItem*>(u"panelRowLock"_s)->isVisible());

  press(screen.item(u"channelRow_news13"));
  screen.advance(300ms);
  EXPECT_EQ(screen.root()->property("channelId").toString(), u"news13"_s);
  EXPECT_FALSE(accessible(screen.item(u"channelRow_news10"))->state().selected);
  EXPECT_TRUE(accessible(screen.item(u"channelRow_news13"))->state().selected);
  EXPECT_TRUE(showsEqualizer(u"channelRow_news13"));
  EXPECT_FALSE(showsEqualizer(u"channelRow_news10"));
  EXPECT_EQ(scrolled(), 480) << "a zap keeps the panel where it is";
  EXPECT_EQ(closes->count(), 0);

  screen.click(u"channelRow_news13");
  EXPECT_EQ(closes->count(), 1) << "the playing row closes";
  screen.click(u"channelPanelClose");
  EXPECT_EQ(closes->count(), 2);
  EXPECT_EQ(screen.root()->property("channelId").toString(), u"news13"_s);
}

TEST_F(ChannelPanelScreenTest, AShortListOpensNoFurtherThanItsEnd) {
  open(u"sport4"_s, u"sport"_s, u"Sport"_s, {300, 300});
  settle(5);
  const qreal extent = 5 * 60 + 8 - list()->height();
  ASSERT_GT(extent, 0);
  ASSERT_LT(extent, 120) << "the window leaves less than the wanted offset";
  EXPECT_EQ(scrolled(), extent);
}

// Far down a long list the panel opens with the rows around the playing channel, without making
// every row above it on the way.
TEST_F(ChannelPanelScreenTest, ALongListOpensFarDownMakingOnlyTheRowsAroundIt) {
  open(u"archive900"_s, u"archive"_s, u"Archive"_s);
  int rowsAdded = 0;
  // Counts only while the count lives: the stage's teardown removes rows too.
  const QObject counting;
  QObject::connect(list()->property("contentItem").value<QQuickItem*>(),
                   &QQuickItem::childrenChanged, &counting, [&rowsAdded] { ++rowsAdded; });
  settle(1'000);
  EXPECT_EQ(scrolled(), 898 * 60);
  EXPECT_EQ(shownAt(u"channelRow_archive900"), 120);
  EXPECT_GT(rowsAdded, 0);
  EXPECT_LT(rowsAdded, 100) << "a screenful of rows and their margins, not the list above";
}

TEST_F(ChannelPanelScreenTest, SpeaksArabicAndCountsAnEmptyList) {
  open(u"news0"_s, u"none"_s, QString(), {300, 760}, ScreenLanguage::arabic);
  screen.advance(kFrame * 2);
  EXPECT_EQ(text(u"channelPanelCount"), u"لا قنوات"_s);
  EXPECT_EQ(text(u"channelPanelTitle"), u"كل القنوات"_s);
  EXPECT_EQ(list()->property("count").toInt(), 0);
  QAccessibleInterface* close = accessible(screen.item(u"channelPanelClose"));
  EXPECT_EQ(close->role(), QAccessible::Button);
  EXPECT_EQ(close->text(QAccessible::Name), u"إغلاق قائمة القنوات"_s);
  press(screen.item(u"channelPanelClose"));
  EXPECT_EQ(closes->count(), 1);
}

}  // namespace
}  // namespace zelvo::testing

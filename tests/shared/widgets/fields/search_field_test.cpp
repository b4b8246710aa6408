#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QColor>
#include <QQmlEngine>
#include <QQmlProperty>
#include <chrono>

#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kSearchFields = testsFileUrl(u"shared/widgets/fields/SearchProbe.qml");

class SearchFieldTest : public ScreenTest {
 protected:
  void SetUp() override {
    // As with a screen reader running: controls then make their accessible objects.
    QAccessible::setActive(true);
    screen.load(ScreenSource::file(kSearchFields));
  }

  void TearDown() override {
    ScreenTest::TearDown();
    QAccessible::setActive(false);
  }

  QQuickItem* part(QStringView field, const char* name) const {
    auto* found = screen.item(field)->findChild<QQuickItem*>(QString::fromLatin1(name));
    if (found == nullptr) {
      throw std::runtime_error(std::string("no part ") + name);
    }
    return found;
  }

  QStringList changes() const { return screen.root()->property("changes").toStringList(); }
};

// While it holds text the field offers to clear it, not voice search; clearing reports the empty
// text, and the voice button comes back.
TEST_F(SearchFieldTest, TheClearButtonReplacesTheVoiceButtonWhileThereIsText) {
  EXPECT_TRUE(part(u"search", "voiceButton")->isVisible());
  EXPECT_FALSE(part(u"search", "clearButton")->isVisible());
  EXPECT_FALSE(part(u"quietSearch", "voiceButton")->isVisible()) << "no voice without a handler";

  screen.click(part(u"search", "searchInput"));
  screen.type(u"bbc"_s);
  EXPECT_TRUE(part(u"search", "clearButton")->isVisible());
  EXPECT_FALSE(part(u"search", "voiceButton")->isVisible());

  screen.click(part(u"search", "clearButton"));
  EXPECT_EQ(screen.item(u"search")->property("text").toString(), QString());
  EXPECT_EQ(changes(), (QStringList{u"b"_s, u"bb"_s, u"bbc"_s, QString()}));

  screen.click(part(u"search", "voiceButton"));
  EXPECT_EQ(screen.root()->property("voices").toInt(), 1);
}

TEST_F(SearchFieldTest, AReadOnlyFieldNeverLooksActiveNorClearsAndReportsTaps) {
  QQuickItem* readOnly = screen.item(u"readOnlySearch");
  EXPECT_FALSE(part(u"readOnlySearch", "clearButton")->isVisible());
  screen.click(part(u"readOnlySearch", "searchInput"));
  screen.advance(200ms);
  EXPECT_EQ(screen.root()->property("taps").toInt(), 1);
  EXPECT_FALSE(readOnly->property("active").toBool());
  EXPECT_EQ(part(u"readOnlySearch", "searchBox")
                ->property("border")
                .value<QObject*>()
                ->property("color")
                .value<QColor>(),
            QColor::fromRgba(qRgba(0xFF, 0xFF, 0xFF, 36)));

  screen.click(part(u"search", "searchInput"));
  screen.advance(200ms);
  EXPECT_TRUE(screen.item(u"search")->property("active").toBool());
  EXPECT_EQ(part(u"search", "searchBox")
                ->property("border")
                .value<QObject*>()
                ->property("color")
                .value<QColor>(),
            QColor(0xFF7A3D));
}

// What assistive technology finds of `item` walking the window's tree: the role and name of each
// shown node that is `item` or lies inside it, depth first, and the nodes themselves.
struct Found {
  QList<std::pair<QAccessible::Role, QString>> spoken;
  QList<QAccessibleInterface*> nodes;
};

void findIn(QAccessibleInterface* node, const QQuickItem* item, Found& found) {
  auto* shown = qobject_cast<QQuickItem*>(node->object());
  if (shown != nullptr && (shown == item || item->isAncestorOf(shown)) &&
      !node->state().invisible) {
    found.spoken.append({node->role(), node->text(QAccessible::Name)});
    found.nodes.append(node);
  }
  for (int index = 0; index < node->childCount(); ++index) {
    findIn(node->child(index), item, found);
  }
}

Found inTree(QQuickItem* item) {
  Found found;
  findIn(QAccessible::queryAccessibleInterface(item->window()), item, found);
  return found;
}

// Assistive technology (a screen reader, a robot) finds a field that takes text as its input, and
// a read-only one, which opens a page, as a button with nothing to edit inside that it can press.
TEST_F(SearchFieldTest, AReadOnlyFieldIsAButtonThatAssistiveTechnologyCanPress) {
  using Spoken = QList<std::pair<QAccessible::Role, QString>>;
  EXPECT_EQ(
      inTree(screen.item(u"search")).spoken,
      (Spoken{{QAccessible::EditableText, u"Search"_s}, {QAccessible::Button, u"Voice search"_s}}));

  const Found readOnly = inTree(screen.item(u"readOnlySearch"));
  ASSERT_EQ(readOnly.spoken, (Spoken{{QAccessible::Button, u"Search"_s}}));
  QAccessibleActionInterface* actions = readOnly.nodes.front()->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(screen.root()->property("taps").toInt(), 1);
}

// The keyboard reaches every field that takes text (and its voice button), never a read-only one.
TEST_F(SearchFieldTest, TabReachesTheWritableFieldsAndPassesOverAReadOnlyOne) {
  EXPECT_EQ(screen.tabOrder(),
            (QStringList{u"searchInput"_s, u"voiceButton"_s, u"searchInput"_s, u"searchInput"_s}));
  ASSERT_EQ(screen.focusedItem(), part(u"search", "searchInput")) << "round to the first";
  screen.type(u"bbc"_s);
  EXPECT_EQ(changes(), (QStringList{u"b"_s, u"bb"_s, u"bbc"_s}));
}

// Columns of `item`'s place in `picture` that hold a light pixel (the field's text).
int inkedColumns(const QImage& picture, const QQuickItem* item) {
  const QRect band = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
  int inked = 0;
  for (int x = band.left(); x <= band.right(); ++x) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
      if (qGray(picture.pixel(x, y)) > 128) {
        ++inked;
        break;
      }
    }
  }
  return inked;
}

class SearchFieldLongQueryTest : public ScreenTest,
                                 public ::testing::WithParamInterface<ScreenLanguage> {};

// A query far wider than the field shows its end, where the cursor is, in either layout direction:
// typed into the field, and given to it as it is made, before it has its width (as a page that
// opens with a query gives it).
TEST_P(SearchFieldLongQueryTest, ShowsTheEndOfAQueryWiderThanTheField) {
  const QString query = u"news "_s.repeated(1000);
  screen.setLanguage(GetParam());
  screen.load(ScreenSource::file(kSearchFields), {{u"longQuery"_s, query}});
  QQuickItem* typed = screen.item(u"search")->findChild<QQuickItem*>(u"searchInput"_s);
  QQuickItem* given = screen.item(u"longSearch")->findChild<QQuickItem*>(u"searchInput"_s);
  ASSERT_TRUE(typed != nullptr && given != nullptr);
  screen.click(typed);
  screen.item(u"search")->setProperty("text", query);
  screen.root()->setProperty("longFieldWidth", 340);
  screen.advance(200ms);

  const QImage picture = screen.grab().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(inkedColumns(picture, typed), typed->width() / 2);
  EXPECT_GT(inkedColumns(picture, given), given->width() / 2);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, SearchFieldLongQueryTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const auto& language) {
                           return language.param == ScreenLanguage::english ? "English" : "Arabic";
                         });

}  // namespace
}  // namespace zelvo::testing

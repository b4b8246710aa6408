#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QTest>
#include <chrono>
#include <ostream>

#include "shared/widgets/fields/field_look.h"
#include "support/accessible_reading.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kFields = testsFileUrl(u"shared/widgets/fields/FieldProbe.qml");

class TextFieldTest : public ScreenTest {
 protected:
  void SetUp() override {
    // As with a screen reader running: controls then make their accessible objects.
    QAccessible::setActive(true);
    QGuiApplication::clipboard()->clear();
  }

  void TearDown() override {
    ScreenTest::TearDown();
    QAccessible::setActive(false);
  }

  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kFields));
  }

  // A named part (fieldInput, passwordToggle, fieldBox, ...) of the field named `field`.
  QQuickItem* part(QStringView field, const char* name) const {
    auto* found = screen.item(field)->findChild<QQuickItem*>(QString::fromLatin1(name));
    if (found == nullptr) {
      throw std::runtime_error(std::string("no part ") + name);
    }
    return found;
  }

  QQuickItem* input(QStringView field) const { return part(field, "fieldInput"); }

  QString text(QStringView field) const { return input(field)->property("text").toString(); }

  // Clicks into the field and types `typed`.
  void typeInto(QStringView field, const QString& typed) {
    screen.click(input(field));
    screen.type(typed);
  }

  // A right click at the input's centre, as a mouse's secondary button.
  void rightClick(QStringView field) {
    QQuickItem* target = input(field);
    const QPoint centre =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(&screen.window(), Qt::RightButton, Qt::NoModifier, centre);
    screen.drawFrame();
  }

  // The captions of the text menu's entries and whether each acts, in order.
  QList<std::pair<QString, bool>> menuEntries() const {
    QList<std::pair<QString, bool>> entries;
    for (const char* name : {"textMenuCut", "textMenuCopy", "textMenuPaste", "textMenuSelectAll"}) {
      QQuickItem* entry = screen.item(QString::fromLatin1(name));
      entries.append({entry->property("text").toString(), entry->isEnabled()});
    }
    return entries;
  }

  bool menuOpen() const {
    const QQuickItem* menuEntry = screen.find(u"textMenuCut");
    return menuEntry != nullptr && menuEntry->isVisible();
  }
};

TEST_F(TextFieldTest, TypedAndCommittedTextReachTheFieldAndReturnSubmitsIt) {
  load();
  EXPECT_TRUE(part(u"name", "fieldHint")->isVisible());
  typeInto(u"name", u"Ada "_s);
  screen.commitText(u"لوفليس"_s);
  EXPECT_EQ(text(u"name"), u"Ada لوفليس"_s);
  EXPECT_FALSE(part(u"name", "fieldHint")->isVisible());

  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(screen.root()->property("submitted").toString(), u"Ada لوفليس"_s);
}

// What a language shows: its texts and its direction.
struct LanguageCase {
  ScreenLanguage language;
  QString show;
  QString hide;
  QStringList menu;
};

void PrintTo(const LanguageCase& each, std::ostream* out) {
  *out << (each.language == ScreenLanguage::arabic ? "arabic" : "english");
}

class TextFieldLanguageTest : public TextFieldTest,
                              public ::testing::WithParamInterface<LanguageCase> {
 protected:
  bool arabic() const { return GetParam().language == ScreenLanguage::arabic; }
};

INSTANTIATE_TEST_SUITE_P(
    Languages, TextFieldLanguageTest,
    ::testing::Values(LanguageCase{ScreenLanguage::english,
                                   u"Show password"_s,
                                   u"Hide password"_s,
                                   {u"Cut"_s, u"Copy"_s, u"Paste"_s, u"Select all"_s}},
                      LanguageCase{ScreenLanguage::arabic,
                                   u"إظهار كلمة المرور"_s,
                                   u"إخفاء كلمة المرور"_s,
                                   {u"قص"_s, u"نسخ"_s, u"لصق"_s, u"تحديد الكل"_s}}));

// The password field starts hidden, shows a dot per character and offers to show the text; one
// tap shows it and the button then offers to hide it again.
TEST_P(TextFieldLanguageTest, ThePasswordButtonShowsAndHidesTheText) {
  load(GetParam().language);
  typeInto(u"password", u"s3cret"_s);
  QQuickItem* toggle = part(u"password", "passwordToggle");
  EXPECT_EQ(input(u"password")->property("displayText").toString(), u"••••••"_s);
  EXPECT_EQ(announced(toggle), std::pair(QAccessible::Button, GetParam().show));

  screen.click(toggle);
  EXPECT_EQ(input(u"password")->property("displayText").toString(), u"s3cret"_s);
  EXPECT_EQ(announced(toggle), std::pair(QAccessible::Button, GetParam().hide));

  screen.click(toggle);
  EXPECT_EQ(input(u"password")->property("displayText").toString(), u"••••••"_s);
}

// A right click on selected text lists the four entries as menu items; while the text is hidden,
// Cut and Copy do not act, and once it shows they do.
TEST_P(TextFieldLanguageTest, TheTextMenuListsItsEntriesAndKeepsHiddenTextIn) {
  const QStringList& captions = GetParam().menu;
  load(GetParam().language);
  typeInto(u"password", u"s3cret"_s);
  screen.pressKey(Qt::Key_A, Qt::ControlModifier);
  rightClick(u"password");
  ASSERT_TRUE(menuOpen());
  using Entries = QList<std::pair<QString, bool>>;
  EXPECT_EQ(
      menuEntries(),
      (Entries{
          {captions[0], false}, {captions[1], false}, {captions[2], false}, {captions[3], false}}));
  QQuickItem* cut = screen.item(u"textMenuCut");
  EXPECT_EQ(attached(cut, u"Accessible.role"_s).toInt(), QAccessible::MenuItem);
  EXPECT_EQ(attached(cut, u"Accessible.name"_s).toString(), captions[0]);

  screen.pressKey(Qt::Key_Escape);
  EXPECT_FALSE(menuOpen());
  EXPECT_EQ(screen.focusedItem(), input(u"password"));
  screen.click(part(u"password", "passwordToggle"));
  screen.click(input(u"password"));
  screen.pressKey(Qt::Key_A, Qt::ControlModifier);
  rightClick(u"password");
  EXPECT_EQ(
      menuEntries(),
      (Entries{
          {captions[0], true}, {captions[1], true}, {captions[2], false}, {captions[3], false}}));
}

// The menu opens from the pointer towards the layout's end: rightwards in English, leftwards and
// mirrored in Arabic.
TEST_P(TextFieldLanguageTest, TheTextMenuOpensTowardsTheLayoutsEnd) {
  load(GetParam().language);
  typeInto(u"name", u"Ada"_s);
  rightClick(u"name");
  QQuickItem* field = input(u"name");
  const qreal clickX = field->mapToScene(QPointF(field->width() / 2, 0)).x();
  QQuickItem* entry = screen.item(u"textMenuCopy");
  const QRectF box = entry->mapRectToScene(QRectF(0, 0, entry->width(), entry->height()));
  EXPECT_TRUE(arabic() ? box.right() <= clickX : box.left() >= clickX)
      << box.left() << " " << box.right() << " " << clickX;
  EXPECT_EQ(entry->property("mirrored").toBool(), arabic());
  auto* caption = entry->findChild<QQuickItem*>(u"caption"_s);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->property("effectiveHorizontalAlignment").toInt(),
            arabic() ? Qt::AlignRight : Qt::AlignLeft);
  const QRectF captionBox =
      caption->mapRectToScene(QRectF(0, 0, caption->width(), caption->height()));
  EXPECT_GT(captionBox.width(), box.width() / 2) << "the caption spans its entry";
}

TEST_F(TextFieldTest, MenuEntriesCutCopyPasteAndSelectAll) {
  load();
  typeInto(u"name", u"Ada"_s);
  rightClick(u"name");
  screen.click(u"textMenuSelectAll");
  EXPECT_FALSE(menuOpen());
  EXPECT_EQ(input(u"name")->property("selectedText").toString(), u"Ada"_s);

  rightClick(u"name");
  screen.click(u"textMenuCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Ada"_s);

  screen.pressKey(Qt::Key_Menu);
  ASSERT_TRUE(menuOpen());
  screen.click(u"textMenuCut");
  EXPECT_EQ(text(u"name"), QString());
  EXPECT_EQ(screen.focusedItem(), input(u"name"));

  typeInto(u"address", u"http://"_s);
  rightClick(u"address");
  screen.click(u"textMenuPaste");
  EXPECT_EQ(text(u"address"), u"http://Ada"_s);
}

// From the keyboard alone: the Menu key opens the menu, the arrows skip what does not act and
// Return takes the entry.
TEST_F(TextFieldTest, TheKeyboardOpensTheMenuAndChoosesAnEntry) {
  load();
  typeInto(u"name", u"Ada"_s);
  screen.pressKey(Qt::Key_Menu);
  ASSERT_TRUE(menuOpen());
  screen.pressKey(Qt::Key_Down);
  screen.pressKey(Qt::Key_Return);
  EXPECT_FALSE(menuOpen());
  EXPECT_EQ(input(u"name")->property("selectedText").toString(), u"Ada"_s);
  EXPECT_EQ(screen.focusedItem(), input(u"name"));
}

TEST_F(TextFieldTest, CopyAndCutKeysTakeNothingWhileTheTextIsHidden) {
  load();
  QGuiApplication::clipboard()->setText(u"before"_s);
  typeInto(u"password", u"s3cret"_s);
  screen.pressKey(Qt::Key_A, Qt::ControlModifier);
  screen.pressKey(Qt::Key_C, Qt::ControlModifier);
  screen.pressKey(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"before"_s);
  EXPECT_EQ(text(u"password"), u"s3cret"_s);

  screen.click(part(u"password", "passwordToggle"));
  screen.click(input(u"password"));
  screen.pressKey(Qt::Key_A, Qt::ControlModifier);
  screen.pressKey(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"s3cret"_s);
}

// An error keeps its red border while the field is focused; a good value shows green only until
// focus turns the border to the accent, and keeps its check.
TEST_F(TextFieldTest, TheBorderFollowsStatusAndFocus) {
  load();
  const auto border = [&](QStringView field) {
    return part(field, "fieldBox")
        ->property("border")
        .value<QObject*>()
        ->property("color")
        .value<QColor>();
  };
  const QColor error = QColor::fromRgba(qRgba(0xFF, 0x6B, 0x6B, 179));
  const QColor accent(0xFF7A3D);
  EXPECT_EQ(border(u"broken"), error);
  EXPECT_EQ(border(u"checked"), QColor::fromRgba(qRgba(0x5B, 0xD6, 0x9B, 140)));

  screen.click(input(u"broken"));
  screen.advance(200ms);
  EXPECT_EQ(border(u"broken"), error);
  EXPECT_EQ(part(u"broken", "fieldMessage")->property("color").value<QColor>(), QColor(0xFF8C8C));

  screen.click(input(u"checked"));
  screen.advance(200ms);
  EXPECT_EQ(border(u"checked"), accent);
  EXPECT_TRUE(part(u"checked", "validCheck")->isVisible());

  screen.click(input(u"name"));
  screen.advance(200ms);
  EXPECT_EQ(border(u"checked"), QColor::fromRgba(qRgba(0x5B, 0xD6, 0x9B, 140)));
  EXPECT_EQ(border(u"name"), accent);
}

// A field that turns valid after it was shown gets its check, and loses it again with the status.
TEST_F(TextFieldTest, TheCheckFollowsAStatusThatChangesAfterTheFieldIsShown) {
  load();
  QQuickItem* field = screen.item(u"name");
  EXPECT_FALSE(part(u"name", "validCheck")->isVisible());
  field->setProperty("status", int(ZvFieldStatus::Valid));
  EXPECT_TRUE(part(u"name", "validCheck")->isVisible());
  field->setProperty("status", int(ZvFieldStatus::Error));
  EXPECT_FALSE(part(u"name", "validCheck")->isVisible());
  field->setProperty("status", int(ZvFieldStatus::Valid));
  EXPECT_TRUE(part(u"name", "validCheck")->isVisible());
}

// A password or address field is never predicted; an address stays left to right, left-aligned,
// in the Arabic layout, where other fields start at the right.
TEST_F(TextFieldTest, LeftToRightFieldsStayLeftAlignedAndUnpredictedInArabic) {
  load(ScreenLanguage::arabic);
  const auto hints = [&](QStringView field) {
    return Qt::InputMethodHints(input(field)->inputMethodQuery(Qt::ImHints).toInt());
  };
  EXPECT_FALSE(hints(u"name").testFlag(Qt::ImhNoPredictiveText));
  EXPECT_TRUE(hints(u"address").testFlag(Qt::ImhNoPredictiveText));
  EXPECT_TRUE(hints(u"password").testFlag(Qt::ImhNoPredictiveText));
  EXPECT_TRUE(hints(u"password").testFlag(Qt::ImhSensitiveData));
  screen.click(part(u"password", "passwordToggle"));
  EXPECT_TRUE(hints(u"password").testFlag(Qt::ImhNoPredictiveText)) << "also while shown";

  const auto alignment = [&](QStringView field) {
    return input(field)->property("effectiveHorizontalAlignment").toInt();
  };
  EXPECT_EQ(alignment(u"address"), Qt::AlignLeft);
  EXPECT_EQ(alignment(u"name"), Qt::AlignRight);
}

// A hidden password reads as password text of as many "•" as it shows, never as the password;
// shown, it reads as it stands, as on the screen.
TEST_F(TextFieldTest, AssistiveTechnologyNeverReadsAHiddenPassword) {
  load();
  typeInto(u"password", u"s3cret"_s);
  QQuickItem* password = input(u"password");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(password);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().passwordEdit);
  EXPECT_EQ(accessibleTexts(password),
            (QStringList{u"Password"_s, QString(), u"••••••"_s, u"••••••"_s}));
  QAccessibleTextInterface* reading = accessible->textInterface();
  ASSERT_NE(reading, nullptr);
  EXPECT_EQ(reading->cursorPosition(), 6);
  int start = 0;
  int end = 0;
  EXPECT_EQ(reading->textAtOffset(2, QAccessible::CharBoundary, &start, &end), u"•"_s);

  screen.click(part(u"password", "passwordToggle"));
  EXPECT_FALSE(accessible->state().passwordEdit);
  EXPECT_EQ(accessible->text(QAccessible::Value), u"s3cret"_s);

  // A robot types into a field as assistive technology lets it.
  QAccessible::queryAccessibleInterface(input(u"name"))->setText(QAccessible::Value, u"Ada"_s);
  EXPECT_EQ(text(u"name"), u"Ada"_s);
  EXPECT_EQ(accessibleTexts(input(u"name")),
            (QStringList{u"Name"_s, u"Your name"_s, u"Ada"_s, u"Ada"_s}));
}

TEST_F(TextFieldTest, AssistiveTechnologyReadsTheInputByItsLabel) {
  load(ScreenLanguage::arabic);
  QQuickItem* password = input(u"password");
  EXPECT_EQ(announced(password), std::pair(QAccessible::EditableText, u"كلمة المرور"_s));
  EXPECT_EQ(announced(input(u"name")), std::pair(QAccessible::EditableText, u"Name"_s));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(password)->state().passwordEdit);
  EXPECT_TRUE(attached(part(u"password", "fieldLabel"), u"Accessible.ignored"_s).toBool());
}

}  // namespace
}  // namespace zelvo::testing

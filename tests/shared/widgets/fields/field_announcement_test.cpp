#include <QAccessible>
#include <QQuickItem>
#include <algorithm>

#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kFields = testsFileUrl(u"shared/widgets/fields/FieldProbe.qml");

// Every text the bridge to assistive technology is handed while a recorder is installed: what a
// change removed and inserted, and values.
QStringList& toldTexts() {
  static QStringList texts;
  return texts;
}

void recordTold(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextUpdated: {
      const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
      toldTexts() << update->textRemoved() << update->textInserted();
      break;
    }
    case QAccessible::TextInserted:
      toldTexts() << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
      break;
    case QAccessible::TextRemoved:
      toldTexts() << static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
      break;
    case QAccessible::ValueChanged:
      toldTexts() << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
      break;
    default:
      break;
  }
}

// Runs on a display with the desktop's accessibility bus (support/with_accessibility_bus.sh), so
// that Qt's bridge is active and hands every event on, as it does when a screen reader runs.
class FieldAnnouncementTest : public ScreenTest {
 protected:
  void SetUp() override {
    QAccessible::setActive(true);
    screen.setLanguage(ScreenLanguage::english);
    screen.load(ScreenSource::file(kFields));
    toldTexts().clear();
    previous_ = QAccessible::installUpdateHandler(recordTold);
  }

  void TearDown() override {
    QAccessible::installUpdateHandler(previous_);
    ScreenTest::TearDown();
    QAccessible::setActive(false);
  }

  QQuickItem* input(QStringView field) const {
    return screen.item(field)->findChild<QQuickItem*>(u"fieldInput"_s);
  }

  static bool toldAnyOf(const QStringList& secrets) {
    return std::ranges::any_of(toldTexts(), [&](const QString& told) {
      return std::ranges::any_of(secrets, [&](const QString& secret) { return told.contains(secret); });
    });
  }

 private:
  QAccessible::UpdateHandler previous_ = nullptr;
};

// A password put into the field by the program (an account's stored password shown for editing),
// replaced or cleared is never handed to assistive technology, hidden or shown; a plain field's
// change is, which shows the recorder hears what the bridge would pass on.
TEST_F(FieldAnnouncementTest, APasswordSetFromCodeIsNeverToldAPlainTextIs) {
  ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus: run under with_accessibility_bus.sh";
  QQuickItem* password = input(u"password");
  screen.click(password);
  screen.type(u"typed1"_s);
  password->setProperty("text", u"stored2"_s);
  password->setProperty("text", QString());
  screen.click(screen.item(u"password")->findChild<QQuickItem*>(u"passwordToggle"_s));
  password->setProperty("text", u"shown3"_s);
  password->setProperty("text", QString());
  EXPECT_FALSE(toldAnyOf({u"typed1"_s, u"stored2"_s, u"shown3"_s})) << toldTexts().join(u'|').toStdString();

  input(u"name")->setProperty("text", u"Ada"_s);
  EXPECT_TRUE(toldAnyOf({u"Ada"_s})) << toldTexts().join(u'|').toStdString();
}

}  // namespace
}  // namespace zelvo::testing

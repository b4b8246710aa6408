#include "shared/format/fmt_qml.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>
#include <string>

#include "shared/format/fixed_time_zone.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Evaluates a JavaScript expression in a QML document that imports the application's module, the
// way a view calls the formatters, and returns its value as text. The document's address is a
// resource folder that does not exist: a remote-looking address would make the engine fetch that
// folder's module listing through the network stack.
std::string evaluateInQml(QQmlEngine& engine, const QString& expression) {
  QQmlComponent component(&engine);
  component.setData((u"import QtQml\nimport Zelvo\nQtObject { readonly property string value: "_s +
                     expression + u" }"_s)
                        .toUtf8(),
                    QUrl(u"qrc:/fmt-qml-test/FmtCall.qml"_s));
  const std::unique_ptr<QObject> object(component.create());
  if (!object) {
    return "error: " + component.errorString().toStdString();
  }
  return object->property("value").toString().toStdString();
}

TEST(FmtQmlTest, ViewsReachTheFormattersThroughTheFmtSingleton) {
  QQmlEngine engine;
  struct Case {
    QString expression;
    QString expected;
  };
  // JavaScript months count from 0: new Date(2026, 2, 5) is 5 March 2026, local time.
  const Case cases[] = {
      {u"Fmt.bytes(2560)"_s, u"3 KB"_s},
      {u"Fmt.count(1234567)"_s, u"1,234,567"_s},
      {u"Fmt.clock(new Date(2026, 2, 5, 9, 5))"_s, u"09:05"_s},
      {u"Fmt.range(new Date(2026, 2, 5, 9, 0), new Date(2026, 2, 5, 10, 30))"_s,
       u"\u206609:00\u201310:30\u2069"_s},
      {u"Fmt.position(3600000)"_s, u"1:00:00"_s},
      {u"Fmt.date(\"ar\", new Date(2026, 2, 5, 9, 0))"_s, u"05 مارس 2026"_s},
      {u"Fmt.runtime(\"en\", 65 * 60000)"_s, u"1h 05m"_s},
      {u"Fmt.runtime(\"ar\", 65 * 60000)"_s, u"1 س 5 د"_s},
      // Any language but English reads Arabic.
      {u"Fmt.runtime(\"fr\", 2 * 60000)"_s, u"دقيقتان"_s},
      {u"Fmt.left(\"en\", 95 * 60000)"_s, u"1h 35m left"_s},
      {u"Fmt.relative(\"en\", new Date(2026, 2, 10, 11, 58), new Date(2026, 2, 10, 12, 0))"_s,
       u"2 min ago"_s},
      {u"Fmt.relative(\"ar\", null, new Date(2026, 2, 10, 12, 0))"_s, u"لم يُفتح بعد"_s},
      {u"Fmt.relative(\"en\", undefined, new Date(2026, 2, 10, 12, 0))"_s, u"Not opened yet"_s},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evaluateInQml(engine, c.expression), c.expected.toStdString())
        << c.expression.toStdString();
  }
}

}  // namespace
}  // namespace zelvo

#include "support/screen_stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "app/app_main.h"
#include "core/l10n/l10n_base.h"
#include "core/l10n/l10n_providers.h"
#include "core/l10n/system_locale.h"
#include "core/settings/settings_providers.h"
#include "core/settings/stored_settings.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// Holds the screen and fills the window: the application's locale frame, which mirrors everything
// below it for a right-to-left language and gives the theme the interface's locale.
constexpr auto kFrameQml = "import Zelvo\nZvLocaleFrame {}\n";

// The system's languages on every stage, whatever the machine's.
class EnglishSystem final : public SystemLocale {
 public:
  QStringList languages() const override { return {u"en-US"_s}; }
};

std::runtime_error qmlFailure(const QString& what, const QList<QQmlError>& errors) {
  QStringList lines{what};
  for (const QQmlError& error : errors) {
    lines << error.toString();
  }
  return std::runtime_error(lines.join(u'\n').toStdString());
}

std::unique_ptr<QObject> create(QQmlComponent& component, const QVariantMap& initialProperties,
                                QQmlContext* context) {
  if (component.isError()) {
    throw qmlFailure(u"cannot compile %1"_s.arg(component.url().toString()), component.errors());
  }
  std::unique_ptr<QObject> object(
      component.createWithInitialProperties(initialProperties, context));
  if (!object) {
    throw qmlFailure(u"cannot create %1"_s.arg(component.url().toString()), component.errors());
  }
  return object;
}

void collect(QQuickItem* item, QStringView objectName, std::vector<QQuickItem*>& found) {
  if (item->objectName() == objectName) {
    found.push_back(item);
  }
  for (QQuickItem* child : item->childItems()) {
    collect(child, objectName, found);
  }
}

}  // namespace

const QDateTime ScreenStage::kStart(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

ScreenStage::ScreenStage() : time_(kStart), window_(std::make_unique<QQuickWindow>()) {
  if (!preferencesFolder_.isValid()) {
    throw std::runtime_error("cannot make a folder for the stage's preferences");
  }
  time_.install(providers_);
  providers_.override(preferencesProvider,
                      zelvo::testing::waitFor(openPreferences(preferencesFolder_.path())));
  providers_.override(systemLocaleProvider,
                      std::shared_ptr<SystemLocale>(std::make_shared<EnglishSystem>()));
  installAppLocale(engine_, providers_.get(appLocaleProvider));
  app::addImportPaths(engine_);

  QQmlComponent frameComponent(&engine_);
  frameComponent.setData(kFrameQml, QUrl(u"qrc:/zelvo/screen_stage/Frame.qml"_s));
  auto frame = create(frameComponent, {}, engine_.rootContext());
  frame_.reset(qobject_cast<QQuickItem*>(frame.release()));
  frame_->setParentItem(window_->contentItem());
  QObject::connect(window_.get(), &QWindow::widthChanged, frame_.get(), [this] { fitToWindow(); });
  QObject::connect(window_.get(), &QWindow::heightChanged, frame_.get(), [this] { fitToWindow(); });
}

ScreenStage::~ScreenStage() {
  close();
}

void ScreenStage::setContextObject(const QString& name, QObject* object) {
  engine_.rootContext()->setContextProperty(name, object);
}

QQuickItem* ScreenStage::load(const ScreenSource& source, const QVariantMap& initialProperties,
                              QSize size) {
  if (root_) {
    throw std::logic_error("a screen stage shows one screen");
  }
  QQmlComponent component(&engine_);
  if (source.typeName.isEmpty()) {
    component.loadUrl(source.url, QQmlComponent::PreferSynchronous);
  } else {
    component.setData(u"import Zelvo\n%1 {}\n"_s.arg(source.typeName).toUtf8(),
                      QUrl(u"qrc:/zelvo/screen_stage/%1.qml"_s.arg(source.typeName)));
  }
  auto object = create(component, initialProperties, engine_.rootContext());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (!item) {
    throw std::runtime_error("the screen's root object is not an Item");
  }
  object.release()->setParent(frame_.get());
  item->setParentItem(frame_.get());
  root_ = item;

  window_->resize(size);
  fitToWindow();
  window_->show();
  window_->requestActivate();
  if (!QTest::qWaitForWindowExposed(window_.get())) {
    throw std::runtime_error("the screen's window was never exposed");
  }
  drawFrame();
  return root_;
}

void ScreenStage::close() {
  if (root_) {
    delete root_;
    root_ = nullptr;
  }
  window_->hide();
}

void ScreenStage::resize(QSize size) {
  window_->resize(size);
  fitToWindow();
  drawFrame();
}

void ScreenStage::setLanguage(ScreenLanguage language) {
  zelvo::testing::waitFor(providers_.get(appLocaleProvider)
                              .set(language == ScreenLanguage::arabic ? u"ar"_s : u"en"_s));
  if (root_) {
    drawFrame();
  }
}

void ScreenStage::fitToWindow() {
  frame_->setSize(window_->size());
  if (root_) {
    root_->setSize(window_->size());
  }
}

QQuickItem* ScreenStage::find(QStringView objectName) const {
  const auto found = findAll(objectName);
  return found.empty() ? nullptr : found.front();
}

std::vector<QQuickItem*> ScreenStage::findAll(QStringView objectName) const {
  std::vector<QQuickItem*> found;
  if (root_) {
    collect(root_, objectName, found);
  }
  return found;
}

QQuickItem* ScreenStage::item(QStringView objectName) const {
  QQuickItem* found = find(objectName);
  if (!found) {
    throw std::runtime_error(u"no item named \"%1\" on the screen"_s.arg(objectName).toStdString());
  }
  return found;
}

QPoint ScreenStage::centreOf(QQuickItem* target) {
  drawFrame();  // lays out what changed since the last frame
  if (!target->isVisible() || target->width() <= 0 || target->height() <= 0) {
    throw std::runtime_error(
        u"\"%1\" cannot be touched: it is hidden or has no size"_s.arg(target->objectName())
            .toStdString());
  }
  return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
}

void ScreenStage::click(QQuickItem* target) {
  QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, centreOf(target));
  drawFrame();
}

void ScreenStage::longPress(QQuickItem* target, std::chrono::milliseconds hold) {
  const QPoint point = centreOf(target);
  QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, point);
  advance(hold);
  QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, point);
  drawFrame();
}

void ScreenStage::type(const QString& text) {
  for (const char32_t character : text.toUcs4()) {
    const QString typed = QString::fromUcs4(&character, 1);
    const bool latinKey = character < 0x80 && QChar(character).isLetterOrNumber();
    const int key = latinKey ? typed.toUpper().at(0).unicode() : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
    QCoreApplication::sendEvent(window_.get(), &press);
    QCoreApplication::sendEvent(window_.get(), &release);
  }
  drawFrame();
}

void ScreenStage::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window_.get(), key, modifiers);
  drawFrame();
}

void ScreenStage::advance(std::chrono::milliseconds span) {
  auto left = std::max(span, 0ms);
  do {
    // Animations first: one started by a timer in this frame begins moving in the next.
    const auto step = std::min(left, kFrame);
    animations_.step(step);
    time_.advance(step);
    QCoreApplication::processEvents();
    // What those events posted in turn, such as Qt starting an animation a timer asked for.
    QCoreApplication::sendPostedEvents();
    drawFrame();
    left -= step;
  } while (left > 0ms);
}

void ScreenStage::drawFrame() {
  if (!window_->isExposed()) {
    return;
  }
  QEvent updateRequest(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window_.get(), &updateRequest);
}

QImage ScreenStage::grab() {
  return window_->grabWindow();
}

}  // namespace zelvo::testing

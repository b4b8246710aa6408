#include "support/screen_stage.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlError>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "app/app_main.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "shared/design/zv_theme.h"
#include "shared/l10n/l10n_base.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/widgets/widget_services.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {

namespace {

// Holds the screen and fills the window: the theme's application-wide defaults, as the root view
// has them, the application's locale frame, which mirrors everything below it for a right-to-left
// language and gives the theme the interface's locale, and the overlay layer for dialogs, sheets
// and snacks, which the screen goes below.
constexpr auto kFrameQml =
    "import Zelvo\n"
    "ZvLocaleFrame {\n"
    "  ZvApplicationTheme {}\n"
    "  ZvOverlayLayer { objectName: \"stageOverlayLayer\"; anchors.fill: parent }\n"
    "}\n";

// Pointer times after a click move on by more than any double-click interval.
constexpr int kClickSpacing = 1000;
// Where the stages' pointer times begin: beyond the times the window system gives its own events
// (milliseconds since the program began), as pointer times must never run backwards: Qt works out
// a pointer's speed from them.
constexpr int kFirstPointerTime = 1'000'000'000;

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

// How an item is named in failures: its object name, else its QML type.
QString nameOf(const QObject* object) {
  if (!object->objectName().isEmpty()) {
    return object->objectName();
  }
  const QString type = QString::fromLatin1(object->metaObject()->className());
  return u'<' + type.left(type.indexOf(u"_QML")) + u'>';
}

// Whether the window's overlay layer stops a pointer press: while a modal popup is open, presses
// outside it go to the overlay, which closes or keeps the popup; otherwise they pass through it.
bool overlayBlocks(const QQuickItem* overlay) {
  const QList<QQuickItem*> layers = overlay->childItems();
  return std::any_of(layers.begin(), layers.end(), [](const QQuickItem* layer) {
    const QObject* popup = layer->parent();
    return layer->isVisible() && popup && popup->property("modal").toBool();
  });
}

// Whether a pointer press at an item would reach it: it accepts mouse buttons or touch, or holds a
// pointer handler other than a hover handler.
bool takesPointerInput(const QQuickItem* item) {
  if (item->inherits("QQuickOverlay")) {
    return overlayBlocks(item);
  }
  if (item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents()) {
    return true;
  }
  const QObjectList& children = item->children();
  return std::any_of(children.begin(), children.end(), [](const QObject* child) {
    return child->inherits("QQuickPointerHandler") && !child->inherits("QQuickHoverHandler") &&
           child->property("enabled").toBool();
  });
}

// The topmost item at `scenePoint` that takes pointer input, searched in paint order from the top
// (children above their parent, later and higher-z siblings above earlier ones); hidden and
// disabled items and what their clip cuts away are passed over. Null when nothing takes input
// there.
QQuickItem* pointerTargetAt(QQuickItem* item, QPointF scenePoint) {
  if (!item->isVisible() || !item->isEnabled()) {
    return nullptr;
  }
  const QPointF local = item->mapFromScene(scenePoint);
  if (item->clip() && !item->contains(local)) {
    return nullptr;
  }
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* found = pointerTargetAt(*child, scenePoint)) {
      return found;
    }
  }
  return takesPointerInput(item) && item->contains(local) ? item : nullptr;
}

bool isAncestorOf(const QQuickItem* ancestor, const QQuickItem* item) {
  for (const QQuickItem* parent = item; parent; parent = parent->parentItem()) {
    if (parent == ancestor) {
      return true;
    }
  }
  return false;
}

// Whether the centre of `item` lies inside `list`'s own box (a list draws rows beyond it unless it
// clips them).
bool isShownIn(const QQuickItem* item, const QQuickItem* list) {
  const QPointF centre = item->mapToItem(list, QPointF(item->width() / 2, item->height() / 2));
  return item->isVisible() && list->contains(centre);
}

QPointingDevice& touchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice();
  return *device;
}

QPointingDevice& pen() {
  static QPointingDevice* const device = new QPointingDevice(
      QStringLiteral("stage pen"), 1, QInputDevice::DeviceType::Stylus,
      QPointingDevice::PointerType::Pen,
      QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
  return *device;
}

}  // namespace

const QDateTime ScreenStage::kStart(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

ScreenStage::ScreenStage()
    : systemLocale_(std::make_shared<FixedSystemLocale>()),
      time_(kStart),
      window_(std::make_unique<QQuickWindow>()) {
  if (!preferencesFolder_.isValid()) {
    throw std::runtime_error("cannot make a folder for the stage's preferences");
  }
  timeBase_ = std::max(kFirstPointerTime, QTest::lastMouseTimestamp + kClickSpacing);
  time_.install(providers_);
  providers_.override(preferencesProvider,
                      zelvo::testing::waitFor(openPreferences(preferencesFolder_.path())));
  providers_.override(systemLocaleProvider, std::shared_ptr<SystemLocale>(systemLocale_));
  app::addImportPaths(engine_);
  installWidgetServices(engine_, providers_);
}

ScreenStage::~ScreenStage() {
  close();
  frame_.reset();
  window_.reset();
  // Items that the views let go of with deleteLater (a list's delegates, a layout's old items)
  // wait for an event loop that no test runs: they would outlive the engine that made them with
  // their animations still on the thread's animation timer, which the next stage's driver steps.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QTemporaryDir& ScreenStage::makeDataFolder() {
  return *dataFolders_.emplace_back(std::make_unique<QTemporaryDir>());
}

void ScreenStage::setContextObject(const QString& name, QObject* object) {
  engine_.rootContext()->setContextProperty(name, object);
}

QQuickItem* ScreenStage::load(const ScreenSource& source, const QVariantMap& initialProperties,
                              QSize size) {
  if (root_) {
    throw std::logic_error("a screen stage shows one screen");
  }
  prepareFrame();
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
  item->stackBefore(overlayLayer_);
  overlayLayer_->setProperty("backdrop", QVariant::fromValue(item));
  root_ = item;

  window_->resize(size);
  fitToWindow();
  window_->show();
  window_->requestActivate();
  if (!QTest::qWaitForWindowExposed(window_.get())) {
    throw std::runtime_error("the screen's window was never exposed");
  }
  // The pointer starts off the window, wherever an earlier stage left it.
  hoverAway();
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
  prepareFrame();
  zelvo::testing::waitFor(providers_.get(appLocaleProvider)
                              .set(language == ScreenLanguage::arabic ? u"ar"_s : u"en"_s));
  if (root_) {
    drawFrame();
  }
}

void ScreenStage::setSystemLanguages(const QStringList& languages) {
  if (frame_) {
    throw std::logic_error(
        "the system's languages are read when the interface language is resolved: switch them "
        "before load() and setLanguage()");
  }
  systemLocale_->setLanguages(languages);
}

void ScreenStage::prepareFrame() {
  if (frame_) {
    return;
  }
  // L10n takes the interface language from the engine when it is first made, by the frame.
  installAppLocale(engine_, providers_.get(appLocaleProvider));
  QQmlComponent frameComponent(&engine_);
  frameComponent.setData(kFrameQml, QUrl(u"qrc:/zelvo/screen_stage/Frame.qml"_s));
  auto frame = create(frameComponent, {}, engine_.rootContext());
  frame_.reset(qobject_cast<QQuickItem*>(frame.release()));
  frame_->setParentItem(window_->contentItem());
  overlayLayer_ = frame_->findChild<QQuickItem*>(u"stageOverlayLayer"_s);
  QObject::connect(window_.get(), &QWindow::widthChanged, frame_.get(), [this] { fitToWindow(); });
  QObject::connect(window_.get(), &QWindow::heightChanged, frame_.get(), [this] { fitToWindow(); });
}

ZvTheme& ScreenStage::theme() {
  // The frame imports the module, which registers the theme with the engine.
  prepareFrame();
  auto* theme = engine_.singletonInstance<ZvTheme*>(qmlTypeId("Zelvo", 1, 0, "ZvTheme"));
  if (!theme) {
    throw std::logic_error("the stage's engine has no ZvTheme");
  }
  return *theme;
}

void ScreenStage::setReduceMotion(bool reduceMotion) {
  theme().setReduceMotion(reduceMotion);
  drawFrame();
}

void ScreenStage::setPureBlack(bool pureBlack) {
  theme().setPureBlack(pureBlack);
  drawFrame();
}

void ScreenStage::fitToWindow() {
  if (frame_) {
    frame_->setSize(window_->size());
  }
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
  // Dialogs and sheets are shown in the overlay layer above the screen, popups and other overlays
  // in layers of the window beside the screen's frame.
  if (overlayLayer_) {
    collect(overlayLayer_, objectName, found);
  }
  for (QQuickItem* layer : window_->contentItem()->childItems()) {
    if (layer != frame_.get()) {
      collect(layer, objectName, found);
    }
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

QPoint ScreenStage::pointerAt(QQuickItem* target) {
  drawFrame();  // lays out what changed since the last frame
  if (!target->isVisible() || target->width() <= 0 || target->height() <= 0) {
    throw std::runtime_error(
        u"\"%1\" cannot be touched: it is hidden or has no size"_s.arg(nameOf(target))
            .toStdString());
  }
  const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
  const QQuickItem* under = pointerTargetAt(window_->contentItem(), centre);
  if (under && !isAncestorOf(target, under) && !isAncestorOf(under, target)) {
    throw std::runtime_error(
        u"\"%1\" is not under the pointer at (%2, %3): \"%4\" is"_s.arg(nameOf(target))
            .arg(centre.x())
            .arg(centre.y())
            .arg(nameOf(under))
            .toStdString());
  }
  return centre.toPoint();
}

int ScreenStage::pointerTime() {
  const int time = timeBase_ + int(kStart.msecsTo(time_.clock().now())) + clickSpacing_;
  // The next stage's pointer times begin after this one's.
  QTest::lastMouseTimestamp = std::max(QTest::lastMouseTimestamp, time);
  return time;
}

void ScreenStage::sendMouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons,
                            Qt::MouseButton button) {
  qt_handleMouseEvent(window_.get(), point, window_->mapToGlobal(point), buttons, button, type,
                      Qt::NoModifier, pointerTime());
}

void ScreenStage::click(QQuickItem* target) {
  const QPoint point = pointerAt(target);
  sendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
  sendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  sendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton);
  clickSpacing_ += kClickSpacing;
  drawFrame();
}

void ScreenStage::longPress(QQuickItem* target, std::chrono::milliseconds hold) {
  const QPoint point = pointerAt(target);
  sendMouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
  sendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  advance(hold);
  sendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton);
  clickSpacing_ += kClickSpacing;
  drawFrame();
}

void ScreenStage::hover(QQuickItem* target) {
  sendMouse(QEvent::MouseMove, pointerAt(target), Qt::NoButton, Qt::NoButton);
  drawFrame();
}

void ScreenStage::hoverAway() {
  sendMouse(QEvent::MouseMove, QPoint(-1, -1), Qt::NoButton, Qt::NoButton);
  drawFrame();
}

void ScreenStage::wheel(QQuickItem* target, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
  const QPoint point = pointerAt(target);
  QWheelEvent event(point, window_->mapToGlobal(point), QPoint(), angleDelta, Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  event.setTimestamp(ulong(pointerTime()));
  QCoreApplication::sendEvent(window_.get(), &event);
  drawFrame();
}

void ScreenStage::flick(QQuickItem* target, QPointF distance, std::chrono::milliseconds duration) {
  drag(target, distance, duration);
}

void ScreenStage::drag(QQuickItem* target, QPointF offset, std::chrono::milliseconds over) {
  sendMouse(QEvent::MouseMove, pointerAt(target), Qt::NoButton, Qt::NoButton);
  dragAlong(target, offset, over, [this](QEvent::Type type, QPoint point) {
    const bool down = type != QEvent::MouseButtonRelease;
    sendMouse(type, point, down ? Qt::LeftButton : Qt::NoButton,
              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton);
  });
}

void ScreenStage::touchDrag(QQuickItem* target, QPointF offset, std::chrono::milliseconds over) {
  dragAlong(target, offset, over, [this](QEvent::Type type, QPoint point) {
    QTest::QTouchEventSequence touch = QTest::touchEvent(window_.get(), &touchScreen());
    if (type == QEvent::MouseButtonPress) {
      touch.press(0, point, window_.get());
    } else if (type == QEvent::MouseMove) {
      touch.move(0, point, window_.get());
    } else {
      touch.release(0, point, window_.get());
    }
  });
}

void ScreenStage::penDrag(QQuickItem* target, QPointF offset, std::chrono::milliseconds over) {
  dragAlong(target, offset, over, [this](QEvent::Type type, QPoint point) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, point, point, window_->mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier,
                      Qt::MouseEventSynthesizedByQt, &pen());
    event.setTimestamp(ulong(pointerTime()));
    QCoreApplication::sendEvent(window_.get(), &event);
  });
}

void ScreenStage::dragAlong(QQuickItem* target, QPointF offset, std::chrono::milliseconds over,
                            const std::function<void(QEvent::Type, QPoint)>& send) {
  const QPoint start = pointerAt(target);
  const int steps = int(std::max<std::chrono::milliseconds::rep>(1, over / kFrame));
  send(QEvent::MouseButtonPress, start);
  QPoint point = start;
  for (int step = 1; step <= steps; ++step) {
    advance(kFrame);
    point = start + (offset * step / steps).toPoint();
    send(QEvent::MouseMove, point);
  }
  send(QEvent::MouseButtonRelease, point);
  clickSpacing_ += kClickSpacing;
  drawFrame();
}

QQuickItem* ScreenStage::scrollUntilShown(QStringView listName, QStringView itemName, QPoint notch,
                                          int maxNotches) {
  QQuickItem* list = item(listName);
  for (int turned = 0;; ++turned) {
    if (QQuickItem* shown = find(itemName); shown && isShownIn(shown, list)) {
      try {
        pointerAt(shown);
        return shown;
      } catch (const std::runtime_error&) {
        // Under the list's edge or something over it: turn on.
      }
    }
    if (turned == maxNotches) {
      throw std::runtime_error(
          u"\"%1\" was not shown in \"%2\" after %3 turns of the wheel"_s.arg(itemName, listName)
              .arg(maxNotches)
              .toStdString());
    }
    wheel(list, notch);
    // The list glides after a turn of the wheel; let it come to rest.
    for (int frame = 0; frame < 120 && list->property("moving").toBool(); ++frame) {
      advance(kFrame);
    }
  }
}

void ScreenStage::touchTap(QQuickItem* target) {
  const QPoint point = pointerAt(target);
  QTest::touchEvent(window_.get(), &touchScreen()).press(0, point, window_.get());
  QTest::touchEvent(window_.get(), &touchScreen()).release(0, point, window_.get());
  drawFrame();
}

void ScreenStage::touchLongPress(QQuickItem* target, std::chrono::milliseconds hold) {
  const QPoint point = pointerAt(target);
  QTest::touchEvent(window_.get(), &touchScreen()).press(0, point, window_.get());
  advance(hold);
  QTest::touchEvent(window_.get(), &touchScreen()).release(0, point, window_.get());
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

void ScreenStage::commitText(const QString& text) {
  QQuickItem* focused = focusedItem();
  if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
    throw std::runtime_error("no item with active focus takes input-method text");
  }
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(focused, &event);
  drawFrame();
}

QQuickItem* ScreenStage::focusedItem() const {
  QQuickItem* focused = window_->activeFocusItem();
  return focused == window_->contentItem() ? nullptr : focused;
}

QStringList ScreenStage::tabOrder(int limit) {
  std::vector<const QQuickItem*> visited{focusedItem()};
  QStringList order;
  for (int press = 0; press < limit; ++press) {
    pressKey(Qt::Key_Tab);
    const QQuickItem* focused = focusedItem();
    if (!focused || std::find(visited.begin(), visited.end(), focused) != visited.end()) {
      break;
    }
    visited.push_back(focused);
    order << nameOf(focused);
  }
  return order;
}

void ScreenStage::tabTo(QStringView name, int limit) {
  const QQuickItem* target = item(name);
  for (int press = 0; press < limit; ++press) {
    for (const QQuickItem* focused = focusedItem(); focused != nullptr;
         focused = focused->parentItem()) {
      if (focused == target) {
        return;
      }
    }
    pressKey(Qt::Key_Tab);
    advance(kFrame);
  }
  throw std::runtime_error("Tab never reaches " + name.toString().toStdString());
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

#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/providers/providers.h"
#include "support/fixed_system_locale.h"
#include "support/screen_animation_driver.h"
#include "support/time/manual_time.h"

namespace zelvo {
class ZvTheme;
}

namespace zelvo::testing {

// What a stage shows: a QML file, or a type of the Zelvo module by name.
struct ScreenSource {
  static ScreenSource file(const QUrl& url) { return {.url = url, .typeName = {}}; }
  static ScreenSource type(const QString& typeName) { return {.url = {}, .typeName = typeName}; }

  QUrl url;
  QString typeName;
};

// The window sizes screens are checked at: one of each window-size class.
inline constexpr QSize kCompactWindow{390, 844};
inline constexpr QSize kMediumWindow{700, 1000};
inline constexpr QSize kExpandedWindow{1280, 800};

// The length of one frame when a stage advances time.
inline constexpr std::chrono::milliseconds kFrame{16};

// The interface language a stage shows: texts and type set, and mirroring for Arabic.
enum class ScreenLanguage { english, arabic };

// One screen in a window of its own, with everything a test needs around it: its own provider
// container with manual time, empty preferences in a private folder and English as the system's
// language; a QML engine that imports Zelvo and speaks the stage's language; the theme's
// application-wide defaults, as the root view has them; virtual time for timers, animations and
// input together; input by object name, checked to land on the item named. Needs a
// QGuiApplication; the window shows on whatever platform the program runs (offscreen in tests, xcb
// for pictures). One stage at a time.
class ScreenStage {
 public:
  // The moment the manual clock starts at: Sunday 1 March 2026, 20:00 UTC.
  static const QDateTime kStart;

  ScreenStage();
  ~ScreenStage();
  ScreenStage(const ScreenStage&) = delete;
  ScreenStage& operator=(const ScreenStage&) = delete;

  // The container that view-models and fakes are made from; override providers before loading.
  Providers& providers() { return providers_; }
  const ManualTime& time() const { return time_; }
  QQmlEngine& engine() { return engine_; }
  QQuickWindow& window() { return *window_; }

  // Makes a QObject (a fake service, a view-model) that lives until the screen and its window are
  // gone, so the screen never outlives what it binds to.
  template <typename T, typename... Arguments>
  T& make(Arguments&&... arguments) {
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& made = *object;
    owned_.push_back(std::move(object));
    return made;
  }

  // A new temporary folder for the screen's data (a database, preferences, temporary files),
  // removed after the stage's providers: their threads may still write into it as they end.
  const QTemporaryDir& makeDataFolder();

  // Makes `object` reachable by `name` from every QML file the stage loads; give it an object
  // from make() or one that outlives the stage.
  void setContextObject(const QString& name, QObject* object);

  // Creates the screen with `initialProperties`, fills a window of `size` with it, shows the window
  // and draws its first frame. Throws std::runtime_error with QML's errors when it cannot be
  // created. One screen per stage.
  QQuickItem* load(const ScreenSource& source, const QVariantMap& initialProperties = {},
                   QSize size = kCompactWindow);

  QQuickItem* root() const { return root_; }

  // Destroys the screen and hides its window, before the objects it binds to go.
  void close();

  void resize(QSize size);
  // English or Arabic texts and type set; Arabic mirrors the layout. Chosen as the user chooses it,
  // through the interface-language setting.
  void setLanguage(ScreenLanguage language);
  // The languages the system prefers ("ar-EG", "en-US"), which the interface follows while no
  // language is chosen. The interface language is resolved when the screen loads or a language is
  // chosen; switching the system's languages after that throws std::logic_error.
  void setSystemLanguages(const QStringList& languages);
  // The platform's reduce-motion setting and the pure-black theme, switched at any time (switching
  // them resolves the interface language, as loading does).
  void setReduceMotion(bool reduceMotion);
  void setPureBlack(bool pureBlack);

  // The first item named `objectName` below the root (the root included), then in the open
  // dialogs and sheets, then in popups and other overlays of the window; or null.
  QQuickItem* find(QStringView objectName) const;
  // Every item named `objectName`, in tree order (list delegates and repeated items), the screen's
  // before those of dialogs, sheets, popups and overlays.
  std::vector<QQuickItem*> findAll(QStringView objectName) const;
  // As find(), but throws std::runtime_error naming the item when there is none.
  QQuickItem* item(QStringView objectName) const;

  // Pointer input at the centre of an item, through the window as a user's would arrive, stamped
  // with virtual time. The item must be what lies under the pointer there: where another item
  // that takes pointer input covers it (a popup's scrim, a row of another list, a list's edge
  // clipping it away), std::runtime_error names both. Separate clicks are never a double click.
  void click(QQuickItem* target);
  void click(QStringView objectName) { click(item(objectName)); }
  // The press is held while virtual time runs, so long presses must be timed with the scheduler.
  void longPress(QQuickItem* target, std::chrono::milliseconds hold);
  void longPress(QStringView objectName, std::chrono::milliseconds hold) {
    longPress(item(objectName), hold);
  }
  // The mouse comes to rest over the item, without a button; hoverAway() takes it off the window.
  void hover(QQuickItem* target);
  void hover(QStringView objectName) { hover(item(objectName)); }
  void hoverAway();
  // One turn of the mouse wheel over the item, with the keys `modifiers` held; (0, -120) is one
  // notch towards the end of a list.
  void wheel(QQuickItem* target, QPoint angleDelta = {0, -120},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void wheel(QStringView objectName, QPoint angleDelta = {0, -120},
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    wheel(item(objectName), angleDelta, modifiers);
  }
  // A press at the centre of the item, moved by `offset` over `over` in frames of virtual time (one
  // move at the end of each frame, evenly along the way, stamped with the frame's time) and
  // released where the last move ended, at once: a slow drag over a long span, a fast one over a
  // few frames, at speeds that are the same on every run.
  void drag(QQuickItem* target, QPointF offset, std::chrono::milliseconds over);
  void drag(QStringView objectName, QPointF offset, std::chrono::milliseconds over) {
    drag(item(objectName), offset, over);
  }
  // A drag as `drag` by one finger on a touch screen, or by a pen (its presses reach the window as
  // the mouse events Qt makes of a pen's presses that no item takes as a pen's).
  void touchDrag(QQuickItem* target, QPointF offset, std::chrono::milliseconds over);
  void penDrag(QQuickItem* target, QPointF offset, std::chrono::milliseconds over);
  // A drag by `distance` over `duration`: a list goes on gliding after it as time advances.
  void flick(QQuickItem* target, QPointF distance, std::chrono::milliseconds duration = kFrame * 6);
  void flick(QStringView objectName, QPointF distance,
             std::chrono::milliseconds duration = kFrame * 6) {
    flick(item(objectName), distance, duration);
  }
  // Turns the wheel over the list named `listName` one notch at a time, letting it come to rest
  // after each, until an item named `itemName` lies under the pointer at its own centre; returns
  // it. Throws std::runtime_error when `maxNotches` are not enough.
  QQuickItem* scrollUntilShown(QStringView listName, QStringView itemName, QPoint notch = {0, -120},
                               int maxNotches = 200);
  // A touch tap, and a touch held while virtual time runs.
  void touchTap(QQuickItem* target);
  void touchTap(QStringView objectName) { touchTap(item(objectName)); }
  void touchLongPress(QQuickItem* target, std::chrono::milliseconds hold);
  void touchLongPress(QStringView objectName, std::chrono::milliseconds hold) {
    touchLongPress(item(objectName), hold);
  }

  // Key presses go to the item with active focus.
  void type(const QString& text);
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Text committed by an input method (a composed word, an emoji from a picker) to the item with
  // active focus, which must take input-method text.
  void commitText(const QString& text);
  // The item with active focus, or null.
  QQuickItem* focusedItem() const;
  // The items Tab visits, in order, from the one after the focused item until focus comes back to
  // one it has visited (at most `limit` presses of Tab): their names, or their QML types where
  // they have none.
  QStringList tabOrder(int limit = 100);
  // Presses Tab, a frame after each, until the focused item is `name` or lies inside it; throws
  // when `limit` presses do not get there.
  void tabTo(QStringView name, int limit = 200);

  // Moves virtual time on by `span` in frames of 16 ms: each frame steps the animations, fires the
  // timers that fall due, delivers posted events and draws. Nothing here waits for the wall clock.
  void advance(std::chrono::milliseconds span);

  // Polishes, lays out and draws one frame now.
  void drawFrame();

  // The window's picture as it stands.
  QImage grab();

 private:
  void fitToWindow();
  // Resolves the interface language from the settings and the system's languages and makes the
  // frame the screen is shown in, once: when a screen loads or a language is chosen.
  void prepareFrame();
  ZvTheme& theme();
  // The centre of `target` in the window, checked to be under the pointer (see click()).
  QPoint pointerAt(QQuickItem* target);
  // The time pointer events carry: virtual milliseconds since the stage began, after the times of
  // the stages before it.
  int pointerTime();
  void sendMouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons, Qt::MouseButton button);
  // A press at the centre of the item, moved along `offset` a frame at a time and released; `send`
  // delivers each of them (a press, moves, a release) at its point.
  void dragAlong(QQuickItem* target, QPointF offset, std::chrono::milliseconds over,
                 const std::function<void(QEvent::Type, QPoint)>& send);

  QTemporaryDir preferencesFolder_;
  std::vector<std::unique_ptr<QTemporaryDir>> dataFolders_;
  std::shared_ptr<FixedSystemLocale> systemLocale_;
  Providers providers_;
  ManualTime time_;
  ManualAnimationDriver animations_;
  QQmlEngine engine_;
  std::vector<std::unique_ptr<QObject>> owned_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQuickItem> frame_;
  // In the frame, above the screen.
  QQuickItem* overlayLayer_ = nullptr;
  QQuickItem* root_ = nullptr;
  int timeBase_ = 0;
  // Added to pointer times after each click, so that two clicks never make a double click.
  int clickSpacing_ = 0;
};

}  // namespace zelvo::testing

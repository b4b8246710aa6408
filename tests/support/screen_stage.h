#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "core/providers/providers.h"
#include "core/time/manual_time.h"
#include "support/screen_animation_driver.h"

namespace zelvo::testing {

// What a stage shows: a QML file, or a type of the Zelvo module by name.
struct ScreenSource {
  static ScreenSource file(const QUrl& url) { return {.url = url, .typeName = {}}; }
  static ScreenSource type(const QString& typeName) { return {.url = {}, .typeName = typeName}; }

  QUrl url;
  QString typeName;
};

// The window sizes screens are checked at.
inline constexpr QSize kCompactWindow{390, 844};
inline constexpr QSize kExpandedWindow{1280, 800};

// The length of one frame when a stage advances time.
inline constexpr std::chrono::milliseconds kFrame{16};

// The interface language a stage shows: texts and type set, and mirroring for Arabic.
enum class ScreenLanguage { english, arabic };

// One screen in a window of its own, with everything a test needs around it: its own provider
// container with manual time, empty preferences in a private folder and English as the system's
// language; a QML engine that imports Zelvo and speaks the stage's language; virtual time for
// timers and animations together; input by object name. Needs a QGuiApplication; the window shows
// on whatever platform the program runs (offscreen in tests, xcb for pictures). One stage at a
// time.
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

  // The first item named `objectName` below the root (the root included), or null.
  QQuickItem* find(QStringView objectName) const;
  // Every item named `objectName`, in tree order (list delegates and repeated items).
  std::vector<QQuickItem*> findAll(QStringView objectName) const;
  // As find(), but throws std::runtime_error naming the item when there is none.
  QQuickItem* item(QStringView objectName) const;

  // Input at the centre of an item, through the window as a user's would arrive.
  void click(QQuickItem* target);
  void click(QStringView objectName) { click(item(objectName)); }
  void longPress(QQuickItem* target, std::chrono::milliseconds hold);
  void longPress(QStringView objectName, std::chrono::milliseconds hold) {
    longPress(item(objectName), hold);
  }
  // Key presses go to the item with active focus.
  void type(const QString& text);
  void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  // Moves virtual time on by `span` in frames of 16 ms: each frame steps the animations, fires the
  // timers that fall due, delivers posted events and draws. Nothing here waits for the wall clock.
  void advance(std::chrono::milliseconds span);

  // Polishes, lays out and draws one frame now.
  void drawFrame();

  // The window's picture as it stands.
  QImage grab();

 private:
  void fitToWindow();
  QPoint centreOf(QQuickItem* target);

  QTemporaryDir preferencesFolder_;
  Providers providers_;
  ManualTime time_;
  ManualAnimationDriver animations_;
  QQmlEngine engine_;
  std::vector<std::unique_ptr<QObject>> owned_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQuickItem> frame_;
  QQuickItem* root_ = nullptr;
};

}  // namespace zelvo::testing

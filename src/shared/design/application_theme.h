#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointer>
#include <QQuickItem>

namespace zelvo {

class ZvTheme;

// The theme's application-wide defaults, for what the Zv controls do not draw themselves: plain
// text and Qt Quick Controls take the body style's font, and controls take their colours from a
// palette of theme colours (selection, fields, dialogs and menus, scroll bars, tool tips), and the
// window's colour is the canvas (pure black while the theme's amoled setting is on): cleared before
// each frame, the cheapest of fills, it shows wherever no page paints a fill of its own. Placed
// once, as the first item of the root view, so that everything created after it has them:
//
//   ZvApplicationTheme {}
//
// The font follows the interface language (the Latin body face with its Arabic fallback, or the
// Arabic one) from ZvTheme.localeName; the palette and the canvas go to the window the item is
// shown in.
class ZvApplicationTheme : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ZvApplicationTheme(QQuickItem* parent = nullptr);

  void classBegin() override;
  void componentComplete() override;

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void applyFont();
  void applyCanvas();

  QPointer<ZvTheme> theme_;
};

}  // namespace zelvo

#include "shared/design/application_theme.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <array>
#include <utility>

#include "shared/design/design_tokens.h"
#include "shared/design/typography.h"
#include "shared/design/zv_theme.h"

namespace zelvo {
namespace {

// The controls' palette: text and surfaces from the palette and scheme, the selection colour as
// the highlight, fields as the base, dialogs as the window (the ground of stock popups, menus and
// drawers), scroll bar thumbs as mid (dark while pressed), tool tips as snack messages.
constexpr std::array<std::pair<const char*, QRgb>, 20> kPalette{{
    {"window", tokens::dialogBackground},
    {"windowText", tokens::textPrimary},
    {"base", tokens::inputFill},
    {"alternateBase", tokens::surfaceContainerLow},
    {"text", tokens::textPrimary},
    {"placeholderText", tokens::inputHintColor},
    {"button", tokens::surfaceContainerHigh},
    {"buttonText", tokens::textPrimary},
    {"brightText", tokens::onSurface},
    {"highlight", tokens::selectionColor},
    {"highlightedText", tokens::textPrimary},
    {"link", tokens::accentLight},
    {"linkVisited", tokens::accentLight},
    {"light", tokens::surfaceContainerHighest},
    {"midlight", tokens::surfaceContainerHigh},
    {"mid", tokens::scrollBarThumb},
    {"dark", tokens::sheetHandleColor},
    {"shadow", tokens::shadow},
    {"toolTipBase", tokens::snackTones[0].background},
    {"toolTipText", tokens::snackTones[0].text},
}};

// The application font of an interface language: the body style's families, size and weight.
QFont applicationFont(const QString& localeName) {
  return ZvTypography::forLocale(localeName).body.font();
}

// Gives the window's palette, which Qt Quick Controls inherit, the theme colours.
void applyPalette(QQuickWindow& window) {
  QObject* palette = window.property("palette").value<QObject*>();
  if (!palette) {
    return;
  }
  for (const auto& [role, color] : kPalette) {
    palette->setProperty(role, QColor::fromRgba(color));
  }
}

}  // namespace

ZvApplicationTheme::ZvApplicationTheme(QQuickItem* parent) : QQuickItem(parent) {}

void ZvApplicationTheme::classBegin() {
  QQuickItem::classBegin();
  // Items are made in document order, so as the root view's first item this runs before any text
  // or control of the view exists.
  applyFont();
}

void ZvApplicationTheme::componentComplete() {
  QQuickItem::componentComplete();
  if (QQmlEngine* engine = qmlEngine(this)) {
    theme_ = engine->singletonInstance<ZvTheme*>(qmlTypeId("Zelvo", 1, 0, "ZvTheme"));
  }
  if (theme_) {
    connect(theme_, &ZvTheme::localeNameChanged, this, &ZvApplicationTheme::applyFont);
    connect(theme_, &ZvTheme::pureBlackChanged, this, &ZvApplicationTheme::applyCanvas);
    applyFont();
    applyCanvas();
  }
}

void ZvApplicationTheme::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange && value.window) {
    applyPalette(*value.window);
    applyCanvas();
  }
}

void ZvApplicationTheme::applyFont() {
  QGuiApplication::setFont(applicationFont(theme_ ? theme_->localeName() : QString()));
}

void ZvApplicationTheme::applyCanvas() {
  if (theme_ && window()) {
    window()->setColor(theme_->canvas());
  }
}

}  // namespace zelvo

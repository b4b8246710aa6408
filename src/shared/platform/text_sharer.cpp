/*
 * Shares a text by putting it on the application's clipboard, and does nothing when there is no
 * clipboard.
 */
#include "shared/platform/text_sharer.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zelvo {

void ClipboardTextSharer::share(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setText(text);
  }
}

const Provider<TextSharer> textSharerProvider{
    [](Providers&) { return std::make_shared<ClipboardTextSharer>(); }};

}  // namespace zelvo

#pragma once

#include <QString>

#include "core/providers/providers.h"

namespace zelvo {

// Hands one text to whatever the platform shares texts with. The desktop has no share sheet: the
// text goes to the clipboard, where the user pastes it into the message or post of their choice.
class TextSharer {
 public:
  virtual ~TextSharer() = default;

  virtual void share(const QString& text) = 0;
};

// The system clipboard of the application.
class ClipboardTextSharer final : public TextSharer {
 public:
  void share(const QString& text) override;
};

extern const Provider<TextSharer> textSharerProvider;

}  // namespace zelvo

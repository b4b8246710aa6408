#include "shared/widgets/fields/text_menu.h"

namespace zelvo {

ZvTextMenuActions textMenuActions(const TextMenuContext& context) {
  const bool copiable = context.hasSelection && !context.textHidden;
  return {.cut = copiable && !context.readOnly,
          .copy = copiable,
          .paste = context.canPaste && !context.readOnly,
          .selectAll = context.hasText && !context.allSelected};
}

}  // namespace zelvo

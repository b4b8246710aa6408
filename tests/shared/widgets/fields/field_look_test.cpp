#include "shared/widgets/fields/field_look.h"

#include <gtest/gtest.h>

#include <QColor>

#include "shared/widgets/fields/text_menu.h"
#include "support/colour_with_alpha.h"

namespace zelvo {
namespace {

using zelvo::testing::rgba;

const QColor kAccent(0xFF7A3D);
const QColor kNone = Qt::transparent;

TEST(FieldLookTest, AnErrorWinsOverFocusAndAGoodValueShowsOnlyWithoutFocus) {
  struct Case {
    ZvFieldStatus status;
    bool focused;
    FieldOutline outline;
  };
  const Case cases[] = {
      {ZvFieldStatus::None, false, {rgba(0xFFFFFF, 36), kNone}},
      {ZvFieldStatus::None, true, {kAccent, rgba(0xFF7A3D, 41)}},
      {ZvFieldStatus::Valid, false, {rgba(0x5BD69B, 140), kNone}},
      {ZvFieldStatus::Valid, true, {kAccent, rgba(0xFF7A3D, 41)}},
      {ZvFieldStatus::Error, false, {rgba(0xFF6B6B, 179), rgba(0xFF6B6B, 31)}},
      {ZvFieldStatus::Error, true, {rgba(0xFF6B6B, 179), rgba(0xFF6B6B, 31)}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(each.status) << " focused " << each.focused);
    const FieldOutline outline = textFieldOutline(each.status, each.focused);
    EXPECT_EQ(outline.border, each.outline.border);
    EXPECT_EQ(outline.glow.alpha() == 0 ? kNone : outline.glow, each.outline.glow);
  }
  EXPECT_EQ(searchFieldOutline(true), textFieldOutline(ZvFieldStatus::None, true));
  EXPECT_EQ(searchFieldOutline(false), textFieldOutline(ZvFieldStatus::None, false));
}

TEST(FieldLookTest, PasswordsAndLeftToRightFieldsAreNeverPredicted) {
  struct Case {
    bool obscure;
    bool leftToRight;
    bool predicted;
    bool sensitive;
  };
  const Case cases[] = {
      {false, false, true, false},
      {false, true, false, false},
      {true, false, false, true},
      {true, true, false, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message() << "obscure " << each.obscure << " ltr " << each.leftToRight);
    const Qt::InputMethodHints hints = textFieldInputHints(each.obscure, each.leftToRight);
    EXPECT_EQ(!hints.testFlag(Qt::ImhNoPredictiveText), each.predicted);
    EXPECT_EQ(hints.testFlag(Qt::ImhSensitiveData), each.sensitive);
  }
}

TEST(TextMenuTest, EachEntryActsOnlyWhereItCan) {
  struct Case {
    const char* name;
    TextMenuContext context;
    ZvTextMenuActions actions;
  };
  const Case cases[] = {
      {"empty input, empty clipboard", {}, {}},
      {"empty input, text to paste", {.canPaste = true}, {.paste = true}},
      {"text, nothing selected", {.hasText = true}, {.selectAll = true}},
      {"part selected",
       {.hasText = true, .hasSelection = true, .canPaste = true},
       {.cut = true, .copy = true, .paste = true, .selectAll = true}},
      {"all selected",
       {.hasText = true, .hasSelection = true, .allSelected = true},
       {.cut = true, .copy = true}},
      {"hidden text selected",
       {.hasText = true, .hasSelection = true, .textHidden = true, .canPaste = true},
       {.paste = true, .selectAll = true}},
      {"read-only text selected",
       {.hasText = true, .hasSelection = true, .readOnly = true, .canPaste = true},
       {.copy = true, .selectAll = true}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const ZvTextMenuActions actions = textMenuActions(each.context);
    EXPECT_EQ(actions.cut, each.actions.cut);
    EXPECT_EQ(actions.copy, each.actions.copy);
    EXPECT_EQ(actions.paste, each.actions.paste);
    EXPECT_EQ(actions.selectAll, each.actions.selectAll);
  }
}

}  // namespace
}  // namespace zelvo

#pragma once

namespace zelvo {

// White space as the category-name pattern knows it (`\s`): the ASCII controls 9 to 13, the
// space, the Unicode space separators, the line and paragraph separators and the byte order mark.
constexpr bool isPatternSpace(char16_t c) {
  if (c < 0x80) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
  }
  switch (c) {
    case u'\u00A0':
    case u'\u1680':
    case u'\u2028':
    case u'\u2029':
    case u'\u202F':
    case u'\u205F':
    case u'\u3000':
    case u'\uFEFF':
      return true;
    default:
      return c >= u'\u2000' && c <= u'\u200A';
  }
}

// White space that trimming a text removes: the pattern's white space and NEL (U+0085).
constexpr bool isTrimmedSpace(char16_t c) {
  return c == u'\u0085' || isPatternSpace(c);
}

}  // namespace zelvo

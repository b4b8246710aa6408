#include "data/sources/m3u/text_interner.h"

#include "data/core/utf8_bytes.h"

namespace zelvo {

QString TextInterner::intern(QByteArrayView utf8) {
  const std::string_view bytes(utf8.data(), size_t(utf8.size()));
  const auto known = texts_.find(bytes);
  if (known != texts_.end()) {
    return known->second;
  }
  QString text = decodeUtf8(utf8);
  texts_.emplace(bytes, text);
  return text;
}

}  // namespace zelvo

#include "data/models/utf8_text.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Room for a block of `size` text bytes, or room resized to that (with the bytes it held kept).
void* blockMemory(void* memory, std::size_t headerSize, std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    std::free(memory);
    throw std::length_error("text longer than 4 GiB");
  }
  void* resized = std::realloc(memory, headerSize + size);
  if (resized == nullptr) {
    std::free(memory);
    throw std::bad_alloc();
  }
  return resized;
}

// The text of UTF-8 bytes, each malformed sequence as U+FFFD. A leading byte order mark stays a
// character, as the bytes keep it; QString::fromUtf8 would drop it.
QString decodeKeepingByteOrderMark(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
  return decoder.decode(bytes);
}

}  // namespace

Utf8Text::Utf8Text(QStringView text) {
  char16_t seen = 0;
  for (const QChar c : text) {
    seen |= c.unicode();
  }
  std::size_t size = std::size_t(text.size());
  void* memory = nullptr;
  if (seen < 0x80) {
    // Most texts are ASCII, one byte per character.
    memory = blockMemory(nullptr, sizeof(Block), size);
    std::transform(text.begin(), text.end(), static_cast<char*>(memory) + sizeof(Block),
                   [](QChar c) { return char(c.unicode()); });
  } else {
    // A UTF-16 code unit never needs more than three bytes; the room is cut to what was used.
    memory = blockMemory(nullptr, sizeof(Block), size * 3);
    char* start = static_cast<char*>(memory) + sizeof(Block);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    size = std::size_t(encoder.appendToBuffer(start, text) - start);
    memory = blockMemory(memory, sizeof(Block), size);
  }
  block_ = ::new (memory) Block{1, std::uint32_t(size)};
}

Utf8Text Utf8Text::fromUtf8(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
  if (!view.isValidUtf8()) {
    return Utf8Text(decodeKeepingByteOrderMark(view));
  }
  Utf8Text text;
  void* memory = blockMemory(nullptr, sizeof(Block), bytes.size());
  if (!bytes.empty()) {
    std::memcpy(static_cast<char*>(memory) + sizeof(Block), bytes.data(), bytes.size());
  }
  text.block_ = ::new (memory) Block{1, std::uint32_t(bytes.size())};
  return text;
}

Utf8Text& Utf8Text::operator=(const Utf8Text& other) noexcept {
  Utf8Text copy(other);
  std::swap(block_, copy.block_);
  return *this;
}

std::string_view Utf8Text::utf8() const noexcept {
  if (block_ == nullptr) {
    return {};
  }
  return {reinterpret_cast<const char*>(block_ + 1), block_->size};
}

QString Utf8Text::toString() const {
  if (block_ == nullptr) {
    return {};
  }
  if (block_->size == 0) {
    return QString(u""_s);
  }
  const std::string_view bytes = utf8();
  return decodeKeepingByteOrderMark(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

void Utf8Text::release() noexcept {
  if (block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    block_->~Block();
    std::free(block_);
  }
}

}  // namespace zelvo

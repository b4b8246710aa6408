#include "data/models/utf8_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

Utf8Text::Utf8Text(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("text longer than 4 GiB");
  }
  block_ = ::new (::operator new(sizeof(Block) + size)) Block{1, std::uint32_t(size)};
}

Utf8Text::Utf8Text(QStringView text) {
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (!ascii) {
    const QByteArray encoded = text.toUtf8();
    *this = copyOf({encoded.constData(), std::size_t(encoded.size())});
    return;
  }
  *this = Utf8Text(std::size_t(text.size()));
  std::transform(text.begin(), text.end(), bytes(), [](QChar c) { return char(c.unicode()); });
}

Utf8Text Utf8Text::copyOf(std::string_view bytes) {
  Utf8Text text(bytes.size());
  if (!bytes.empty()) {
    std::memcpy(text.bytes(), bytes.data(), bytes.size());
  }
  return text;
}

Utf8Text Utf8Text::fromUtf8(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
  if (!view.isValidUtf8()) {
    // Decoded with a byte order mark kept as a character, as it is on the well-formed path.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    return Utf8Text(QString(decoder.decode(view)));
  }
  return copyOf(bytes);
}

Utf8Text& Utf8Text::operator=(const Utf8Text& other) noexcept {
  Utf8Text copy(other);
  std::swap(block_, copy.block_);
  return *this;
}

Utf8Text& Utf8Text::operator=(Utf8Text&& other) noexcept {
  Utf8Text taken(std::move(other));
  std::swap(block_, taken.block_);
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
  return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

void Utf8Text::retain() noexcept {
  if (block_ != nullptr) {
    block_->references.fetch_add(1, std::memory_order_relaxed);
  }
}

void Utf8Text::release() noexcept {
  if (block_ != nullptr && block_->references.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    block_->~Block();
    ::operator delete(block_);
  }
  block_ = nullptr;
}

}  // namespace zelvo

#pragma once

#include <QString>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace zelvo {

// An immutable text kept as UTF-8 at the cost of one pointer: the bytes live in one block shared
// by every copy, with a reference count and their length in front of them. A catalogue holds
// hundreds of thousands of these, so they take half the room of UTF-16 texts and a third of the
// room of QString in a record.
//
// A default-made text is null, which records use for "absent"; a text made from any string, even
// an empty or null one, is present. Equality compares bytes and tells null from empty.
class Utf8Text {
 public:
  Utf8Text() noexcept = default;
  // A lone surrogate becomes U+FFFD. Implicit, so that records are written with strings.
  Utf8Text(QStringView text);
  Utf8Text(const QString& text) : Utf8Text(QStringView(text)) {}

  // The bytes as they are when they are well-formed UTF-8, a byte order mark included; otherwise
  // each malformed sequence becomes U+FFFD, as QString::fromUtf8 decodes it.
  static Utf8Text fromUtf8(std::string_view bytes);

  Utf8Text(const Utf8Text& other) noexcept : block_(other.block_) { retain(); }
  Utf8Text(Utf8Text&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  Utf8Text& operator=(const Utf8Text& other) noexcept;
  Utf8Text& operator=(Utf8Text&& other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~Utf8Text() {
    if (block_ != nullptr) {
      release();
    }
  }

  bool isNull() const noexcept { return block_ == nullptr; }
  bool isEmpty() const noexcept { return block_ == nullptr || block_->size == 0; }
  std::string_view utf8() const noexcept;  // empty for a null text
  QString toString() const;                // a null QString for a null text

  friend bool operator==(const Utf8Text& a, const Utf8Text& b) noexcept {
    return a.block_ == b.block_ ||
           (a.block_ != nullptr && b.block_ != nullptr && a.utf8() == b.utf8());
  }

 private:
  struct Block {
    std::atomic<std::uint32_t> references;
    std::uint32_t size;
  };

  void retain() noexcept {
    if (block_ != nullptr) {
      block_->references.fetch_add(1, std::memory_order_relaxed);
    }
  }
  void release() noexcept;  // of a text that is not null

  Block* block_ = nullptr;
};

// The text of a string that may be absent: null for none.
inline Utf8Text textOrNull(const std::optional<QString>& text) {
  return text ? Utf8Text(*text) : Utf8Text();
}

}  // namespace zelvo

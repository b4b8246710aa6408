#include "core/json/json_value.h"

#include <simdjson.h>

#include <QHash>
#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "core/failure/transport_error.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constinit const JsonValue kAbsent;
const QString kNoText;
const JsonArray kNoArray;
const JsonObject kNoObject;

}  // namespace

// ---------------------------------------------------------------------------------------------
// JsonArray

JsonArray::JsonArray(std::initializer_list<JsonValue> elements)
    : JsonArray(std::vector<JsonValue>(elements)) {}

JsonArray::JsonArray(std::vector<JsonValue> elements)
    : elements_(elements.empty()
                    ? nullptr
                    : std::make_shared<const std::vector<JsonValue>>(std::move(elements))) {}

qsizetype JsonArray::size() const {
  return elements_ ? qsizetype(elements_->size()) : 0;
}

const JsonValue& JsonArray::at(qsizetype index) const {
  return index >= 0 && index < size() ? (*elements_)[std::size_t(index)] : kAbsent;
}

const JsonValue* JsonArray::begin() const {
  return elements_ ? elements_->data() : nullptr;
}

const JsonValue* JsonArray::end() const {
  return begin() + size();
}

bool operator==(const JsonArray& left, const JsonArray& right) {
  return left.elements_ == right.elements_ ||
         std::equal(left.begin(), left.end(), right.begin(), right.end());
}

// ---------------------------------------------------------------------------------------------
// JsonObject

// The keys of an object in member order without repeats, and for each key of the sequence the
// object was made from, the member it went to. Objects made from the same key sequence can
// share one layout. Small layouts are searched linearly; larger ones get a hash index so that
// neither building nor lookup grows quadratically.
class JsonObject::Layout {
 public:
  explicit Layout(std::vector<QString> sourceKeys) {
    if (sourceKeys.size() <= kLinearSearchLimit && !hasRepeatedKey(sourceKeys)) {
      keys_ = std::move(sourceKeys);
    } else {
      mergeRepeatedKeys(sourceKeys);
    }
  }

  qsizetype size() const { return qsizetype(keys_.size()); }
  const QString& key(qsizetype slot) const { return keys_[std::size_t(slot)]; }

  // The slot of `key`, or -1 when the layout does not have it.
  qsizetype find(QStringView key) const {
    if (!index_.isEmpty()) {
      return index_.value(key, -1);
    }
    for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
      if (keys_[slot] == key) {
        return qsizetype(slot);
      }
    }
    return -1;
  }

  // The values of the source members, in source order, arranged into slot order.
  std::vector<JsonValue> arrange(std::vector<JsonValue> sourceValues) const {
    if (slots_.empty()) {
      return sourceValues;
    }
    std::vector<JsonValue> values(keys_.size());
    for (std::size_t i = 0; i < sourceValues.size(); ++i) {
      values[std::size_t(slots_[i])] = std::move(sourceValues[i]);
    }
    return values;
  }

 private:
  static constexpr std::size_t kLinearSearchLimit = 16;

  // The common case, so it avoids comparing characters: equal keys have equal signatures, and
  // the different keys of an object rarely do.
  static bool hasRepeatedKey(const std::vector<QString>& keys) {
    std::array<std::uint64_t, kLinearSearchLimit> signatures{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
      signatures[i] = signature(keys[i]);
      for (std::size_t j = 0; j < i; ++j) {
        if (signatures[j] == signatures[i] && keys[j] == keys[i]) {
          return true;
        }
      }
    }
    return false;
  }

  static std::uint64_t signature(const QString& key) {
    const qsizetype size = key.size();
    if (size == 0) {
      return 0;
    }
    return std::uint64_t(size) << 48 | std::uint64_t(key[0].unicode()) << 32 |
           std::uint64_t(key[size / 2].unicode()) << 16 | key[size - 1].unicode();
  }

  void mergeRepeatedKeys(const std::vector<QString>& sourceKeys) {
    const bool indexed = sourceKeys.size() > kLinearSearchLimit;
    if (indexed) {
      index_.reserve(qsizetype(sourceKeys.size()));
    }
    slots_.reserve(sourceKeys.size());
    for (const QString& key : sourceKeys) {
      qsizetype slot = find(key);
      if (slot < 0) {
        slot = size();
        keys_.push_back(key);
        if (indexed) {
          // The view stays valid: the keys never change after construction, and a moved
          // QString keeps its character buffer.
          index_.insert(keys_.back(), slot);
        }
      }
      slots_.push_back(slot);
    }
    if (keys_.size() == sourceKeys.size()) {
      slots_.clear();
    }
  }

  std::vector<QString> keys_;
  std::vector<qsizetype> slots_;  // empty when no key repeats: then slot and position agree
  QHash<QStringView, qsizetype> index_;
};

struct JsonObject::Members {
  std::shared_ptr<const Layout> layout;
  std::vector<JsonValue> values;
};

JsonObject::JsonObject(std::initializer_list<JsonMember> members)
    : JsonObject(std::vector<JsonMember>(members)) {}

JsonObject::JsonObject(std::vector<JsonMember> members) {
  if (members.empty()) {
    return;
  }
  std::vector<QString> keys;
  std::vector<JsonValue> values;
  keys.reserve(members.size());
  values.reserve(members.size());
  for (JsonMember& member : members) {
    keys.push_back(std::move(member.key));
    values.push_back(std::move(member.value));
  }
  *this = JsonObject(std::make_shared<const Layout>(std::move(keys)), std::move(values));
}

JsonObject::JsonObject(std::shared_ptr<const Layout> layout, std::vector<JsonValue> values) {
  std::vector<JsonValue> arranged = layout->arrange(std::move(values));
  members_ = std::make_shared<const Members>(Members{std::move(layout), std::move(arranged)});
}

JsonObject::Entry JsonObject::Iterator::operator*() const {
  const Members& members = *object_->members_;
  return {members.layout->key(index_), members.values[std::size_t(index_)]};
}

qsizetype JsonObject::size() const {
  return members_ ? members_->layout->size() : 0;
}

bool JsonObject::contains(QStringView key) const {
  return members_ && members_->layout->find(key) >= 0;
}

const JsonValue& JsonObject::operator[](QStringView key) const {
  const qsizetype slot = members_ ? members_->layout->find(key) : -1;
  return slot >= 0 ? members_->values[std::size_t(slot)] : kAbsent;
}

JsonArray JsonObject::values() const {
  return members_ ? JsonArray(members_->values) : JsonArray();
}

bool operator==(const JsonObject& left, const JsonObject& right) {
  if (left.members_ == right.members_) {
    return true;
  }
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](const JsonObject::Entry& a, const JsonObject::Entry& b) {
                      return a.key == b.key && a.value == b.value;
                    });
}

// ---------------------------------------------------------------------------------------------
// JsonValue

bool JsonValue::toBool() const {
  const bool* value = std::get_if<bool>(&value_);
  return value && *value;
}

qint64 JsonValue::toInt() const {
  const qint64* value = std::get_if<qint64>(&value_);
  return value ? *value : 0;
}

double JsonValue::toDouble() const {
  const double* value = std::get_if<double>(&value_);
  return value ? *value : 0.0;
}

const QString& JsonValue::toString() const {
  const QString* value = std::get_if<QString>(&value_);
  return value ? *value : kNoText;
}

const JsonArray& JsonValue::toArray() const {
  const JsonArray* value = std::get_if<JsonArray>(&value_);
  return value ? *value : kNoArray;
}

const JsonObject& JsonValue::toObject() const {
  const JsonObject* value = std::get_if<JsonObject>(&value_);
  return value ? *value : kNoObject;
}

const JsonValue& JsonValue::operator[](QStringView key) const {
  const JsonObject* object = std::get_if<JsonObject>(&value_);
  return object ? (*object)[key] : kAbsent;
}

const JsonValue& JsonValue::at(qsizetype index) const {
  const JsonArray* array = std::get_if<JsonArray>(&value_);
  return array ? array->at(index) : kAbsent;
}

qsizetype JsonValue::size() const {
  if (const JsonArray* array = std::get_if<JsonArray>(&value_)) {
    return array->size();
  }
  if (const JsonObject* object = std::get_if<JsonObject>(&value_)) {
    return object->size();
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

namespace ondemand = simdjson::ondemand;

[[noreturn]] void failWith(simdjson::error_code error) {
  throw FormatError(u"Malformed JSON: "_s + QLatin1StringView(simdjson::error_message(error)));
}

template <typename T>
T valueOf(simdjson::simdjson_result<T>&& result) {
  T value;
  if (const simdjson::error_code error = std::move(result).get(value)) {
    failWith(error);
  }
  return value;
}

// Numbers that simdjson does not represent: integers beyond 64 bits and reals too large for a
// double (simdjson itself reads reals too small for a double as zero). Like the platform's own
// JSON decoder, these become doubles, infinite when out of range. Gives none when `token` is
// not a JSON number.
class WideNumber {
 public:
  static std::optional<JsonValue> parse(std::string_view token) {
    WideNumber number(token);
    if (!number.scan()) {
      return std::nullopt;
    }
    return number.value();
  }

 private:
  explicit WideNumber(std::string_view token) : text_(token) {}

  // Checks the JSON number grammar.
  bool scan() {
    negative_ = take('-');
    if (!take('0') && !takeDigits()) {
      return false;
    }
    if (take('.')) {
      isInteger_ = false;
      if (!takeDigits()) {
        return false;
      }
    }
    if (take('e') || take('E')) {
      isInteger_ = false;
      if (!take('-')) {
        take('+');
      }
      if (!takeDigits()) {
        return false;
      }
    }
    return pos_ == text_.size();
  }

  JsonValue value() const {
    const char* first = text_.data();
    const char* last = text_.data() + text_.size();
    if (isInteger_) {
      qint64 integer = 0;
      if (std::from_chars(first, last, integer).ec == std::errc{}) {
        return integer;
      }
    }
    double real = 0.0;
    if (std::from_chars(first, last, real).ec == std::errc::result_out_of_range) {
      return negative_ ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    }
    return real;
  }

  bool take(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  bool takeDigits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      ++pos_;
    }
    return pos_ > start;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool negative_ = false;
  bool isInteger_ = true;
};

// Keys and many short values repeat across the objects of a list ("stream_id", "live", "0",
// ...). A small direct-mapped cache shares one QString per distinct text instead of
// allocating it again. Its size is fixed, so hostile input cannot make it grow.
class TextCache {
 public:
  explicit TextCache(std::size_t maxLength) : maxLength_(maxLength) {}

  QString text(std::string_view utf8) {
    if (utf8.size() > maxLength_) {
      return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    Slot& slot = slots_[std::hash<std::string_view>{}(utf8) % kSlotCount];
    if (!slot.filled || slot.utf8 != utf8) {
      slot.utf8.assign(utf8);
      slot.text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
      slot.filled = true;
    }
    return slot.text;
  }

 private:
  static constexpr std::size_t kSlotCount = 512;

  struct Slot {
    bool filled = false;
    std::string utf8;
    QString text;
  };
  std::size_t maxLength_;
  std::vector<Slot> slots_ = std::vector<Slot>(kSlotCount);
};

// One reusable buffer per nesting level, so that collecting the children of an array or
// object does not reallocate as it grows; the result is then moved into a vector of exact size.
template <typename Item>
class ScratchStack {
 public:
  std::vector<Item>& at(int depth) { return levels_[std::size_t(depth)]; }

  static std::vector<Item> takeAll(std::vector<Item>& scratch) {
    std::vector<Item> items(std::make_move_iterator(scratch.begin()),
                            std::make_move_iterator(scratch.end()));
    scratch.clear();
    return items;
  }

 private:
  // Sized once: references to the levels must stay valid during recursion.
  std::vector<std::vector<Item>> levels_ =
      std::vector<std::vector<Item>>(std::size_t(JsonValue::kMaxDepth) + 1);
};

// Turns one simdjson on-demand document into JsonValue, visiting (and so validating) every
// value exactly once.
class Decoder {
 public:
  explicit Decoder(std::string_view input) : input_(input) {}

  // Moves on to another document; what was learnt about the keys of earlier ones is kept.
  void setInput(std::string_view input) { input_ = input; }

  JsonValue decodeDocument(ondemand::document& document) {
    const ondemand::json_type type = valueOf(document.type());
    if (type != ondemand::json_type::array && type != ondemand::json_type::object) {
      // simdjson rejects content after other root scalars itself, but not after a number
      // that only WideNumber reads.
      if (type == ondemand::json_type::number) {
        const std::string_view token = valueOf(document.raw_json_token());
        if (token.data() + token.size() != input_.data() + input_.size()) {
          failWith(simdjson::TRAILING_CONTENT);
        }
      }
      return decodeScalar(document, type);
    }
    JsonValue root = type == ondemand::json_type::array
                         ? decodeArray(valueOf(document.get_array()), 1)
                         : decodeObject(valueOf(document.get_object()), 1);
    checkEnd(document);
    return root;
  }

  // `value` sits inside a list or object at nesting level `depth`.
  JsonValue decode(ondemand::value value, int depth) {
    const ondemand::json_type type = valueOf(value.type());
    switch (type) {
      case ondemand::json_type::array:
        return decodeArray(valueOf(value.get_array()), depth + 1);
      case ondemand::json_type::object:
        return decodeObject(valueOf(value.get_object()), depth + 1);
      default:
        return decodeScalar(value, type);
    }
  }

  // Checks `value` as decode() would, without building anything.
  void skip(ondemand::value value, int depth) {
    const ondemand::json_type type = valueOf(value.type());
    switch (type) {
      case ondemand::json_type::array:
        checkDepth(depth + 1);
        for (simdjson::simdjson_result<ondemand::value> element : valueOf(value.get_array())) {
          skip(valueOf(std::move(element)), depth + 1);
        }
        break;
      case ondemand::json_type::object:
        checkDepth(depth + 1);
        for (simdjson::simdjson_result<ondemand::field> result : valueOf(value.get_object())) {
          ondemand::field field = valueOf(std::move(result));
          keyOf(field);
          skip(field.value(), depth + 1);
        }
        break;
      case ondemand::json_type::string:
        textOf(value);
        break;
      default:
        decodeScalar(value, type);
    }
  }

  // The key of a field, unescaped. The view lies in the input or in the parser's string buffer,
  // which last as long as the parse.
  std::string_view keyOf(ondemand::field& field) {
    if (const std::optional<std::string_view> plain = plainText(field.key().raw())) {
      return *plain;
    }
    return valueOf(field.unescaped_key());
  }

  // The text of a string, unescaped, valid as keyOf() says. Its token starts with its opening
  // quote.
  std::string_view textOf(ondemand::value& value) {
    if (const std::optional<std::string_view> plain =
            plainText(value.raw_json_token().data() + 1)) {
      return *plain;
    }
    return valueOf(value.get_string());
  }

  std::string_view textOf(ondemand::document& document) { return valueOf(document.get_string()); }

  static void checkDepth(int depth) {
    if (depth > JsonValue::kMaxDepth) {
      throw FormatError(
          u"Malformed JSON: nested deeper than %1 levels"_s.arg(JsonValue::kMaxDepth));
    }
  }

  // Fails unless the document ends after its root value.
  static void checkEnd(ondemand::document& document) {
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) {
      failWith(simdjson::TRAILING_CONTENT);
    }
  }

 private:
  JsonValue decodeArray(ondemand::array array, int depth) {
    checkDepth(depth);
    std::vector<JsonValue>& elements = valueScratch_.at(depth);
    for (simdjson::simdjson_result<ondemand::value> element : array) {
      elements.push_back(decode(valueOf(std::move(element)), depth));
    }
    return JsonArray(ScratchStack<JsonValue>::takeAll(elements));
  }

  JsonValue decodeObject(ondemand::object object, int depth) {
    checkDepth(depth);
    std::vector<std::string_view>& keys = keyScratch_.at(depth);
    std::vector<JsonValue>& values = valueScratch_.at(depth);
    for (simdjson::simdjson_result<ondemand::field> result : object) {
      ondemand::field field = valueOf(std::move(result));
      keys.push_back(keyOf(field));
      values.push_back(decode(field.value(), depth));
    }
    if (keys.empty()) {
      return JsonObject();
    }
    JsonObject decoded(layoutFor(keys, depth), ScratchStack<JsonValue>::takeAll(values));
    keys.clear();
    return decoded;
  }

  // The items of a list mostly have the same keys as the item before them, and then share
  // its layout, so their keys are neither converted nor checked for repeats again.
  std::shared_ptr<const JsonObject::Layout> layoutFor(std::vector<std::string_view>& keys,
                                                      int depth) {
    PreviousObject& previous = previousObjects_[std::size_t(depth)];
    if (previous.layout && std::ranges::equal(previous.keys, keys)) {
      return previous.layout;
    }
    std::vector<QString> texts;
    texts.reserve(keys.size());
    for (const std::string_view key : keys) {
      texts.push_back(keys_.text(key));
    }
    previous.layout = std::make_shared<const JsonObject::Layout>(std::move(texts));
    previous.keys.assign(keys.begin(), keys.end());
    return previous.layout;
  }

  // `node` is a value or, for a scalar document, the document itself.
  template <typename Node>
  JsonValue decodeScalar(Node& node, ondemand::json_type type) {
    switch (type) {
      case ondemand::json_type::number:
        return decodeNumber(node);
      case ondemand::json_type::string:
        return values_.text(textOf(node));
      case ondemand::json_type::boolean:
        return valueOf(node.get_bool());
      case ondemand::json_type::null:
        if (!valueOf(node.is_null())) {
          failWith(simdjson::N_ATOM_ERROR);
        }
        return {};
      default:
        failWith(simdjson::TAPE_ERROR);
    }
  }

  template <typename Node>
  JsonValue decodeNumber(Node& node) {
    ondemand::number number;
    if (node.get_number().get(number) == simdjson::SUCCESS) {
      switch (number.get_number_type()) {
        case ondemand::number_type::signed_integer:
          return qint64{number.get_int64()};
        case ondemand::number_type::unsigned_integer:
          return double(number.get_uint64());
        case ondemand::number_type::floating_point_number:
          return number.get_double();
      }
    }
    // A document's raw token can fail, a value's cannot; wrapping covers both.
    const std::string_view token =
        trimmedToken(valueOf(simdjson::simdjson_result<std::string_view>(node.raw_json_token())));
    if (std::optional<JsonValue> wide = WideNumber::parse(token)) {
      return *wide;
    }
    failWith(simdjson::NUMBER_ERROR);
  }

  static std::string_view trimmedToken(std::string_view token) {
    const std::size_t end = token.find_last_not_of(" \t\n\r");
    return token.substr(0, end == std::string_view::npos ? 0 : end + 1);
  }

  // The text of the string that starts at `text` (after its opening quote) when it holds no
  // escape: such a text needs no unescaping, so it is read where it lies instead of being
  // copied. simdjson has made sure that every string in the input is closed; without an escape,
  // the first quote closes it.
  std::optional<std::string_view> plainText(const char* text) const {
    const auto* quote = static_cast<const char*>(
        std::memchr(text, '"', std::size_t(input_.data() + input_.size() - text)));
    if (quote == nullptr) {
      return std::nullopt;
    }
    const std::string_view plain(text, std::size_t(quote - text));
    if (std::memchr(plain.data(), '\\', plain.size()) != nullptr) {
      return std::nullopt;
    }
    return plain;
  }

  // The keys of the last object decoded at one nesting level and its layout. The keys are
  // copies: an unescaped key lives in the parser, which may have moved on to another document.
  struct PreviousObject {
    std::shared_ptr<const JsonObject::Layout> layout;
    std::vector<std::string> keys;
  };

  std::string_view input_;
  TextCache keys_{64};
  TextCache values_{8};
  ScratchStack<JsonValue> valueScratch_;
  ScratchStack<std::string_view> keyScratch_;
  std::vector<PreviousObject> previousObjects_ =
      std::vector<PreviousObject>(std::size_t(JsonValue::kMaxDepth) + 1);
};

// Picks the asked-for members of the items of a list, one item after another.
class ItemPicker {
 public:
  ItemPicker(std::string_view input, std::span<const QLatin1StringView> keys)
      : decoder_(input), keys_(keys), values_(keys.size()) {}

  Decoder& decoder() { return decoder_; }

  // The asked-for members of `item`, valid until the next item is picked.
  JsonPickedMembers pick(ondemand::value item) {
    if (valueOf(item.type()) == ondemand::json_type::object) {
      return pickObject(valueOf(item.get_object()));
    }
    clear();
    decoder_.skip(item, 1);
    return members();
  }

  // The asked-for members of an item that is the whole of `document`, whose text is `input`.
  JsonPickedMembers pickDocument(ondemand::document& document, std::string_view input) {
    decoder_.setInput(input);
    switch (valueOf(document.type())) {
      case ondemand::json_type::object: {
        const JsonPickedMembers members = pickObject(valueOf(document.get_object()));
        Decoder::checkEnd(document);
        return members;
      }
      case ondemand::json_type::array:
        clear();
        decoder_.skip(valueOf(document.get_value()), 1);
        Decoder::checkEnd(document);
        return members();
      default:
        clear();
        decoder_.decodeDocument(document);
        return members();
    }
  }

  JsonPickedMembers members() const { return JsonPickedMembers(keys_, values_); }

 private:
  void clear() { std::fill(values_.begin(), values_.end(), JsonValue()); }

  // Puts the asked-for members of an item that is an object into values_, one for each key, and
  // the null value for the keys it does not have. An item lies at nesting level 1, so its
  // members lie at 2.
  JsonPickedMembers pickObject(ondemand::object item) {
    clear();
    Decoder::checkDepth(2);
    std::size_t position = 0;
    for (simdjson::simdjson_result<ondemand::field> result : item) {
      ondemand::field field = valueOf(std::move(result));
      const qsizetype slot = slotOf(decoder_.keyOf(field), position++);
      if (slot >= 0) {
        values_[std::size_t(slot)] = decoder_.decode(field.value(), 2);
      } else {
        decoder_.skip(field.value(), 2);
      }
    }
    return members();
  }

  // The slot of `key`, the member at `position` of its object, or -1 when it is not asked for.
  // The items of a list mostly have their keys in the same order, so the key at the same position
  // of the item before is tried first.
  qsizetype slotOf(std::string_view key, std::size_t position) {
    if (position < previousKeys_.size() && previousKeys_[position].first == key) {
      return previousKeys_[position].second;
    }
    qsizetype slot = -1;
    for (std::size_t candidate = 0; candidate < keys_.size() && slot < 0; ++candidate) {
      if (key == std::string_view(keys_[candidate].data(), std::size_t(keys_[candidate].size()))) {
        slot = qsizetype(candidate);
      }
    }
    // Only the first positions are remembered, so an item with very many members cannot make
    // this grow beyond a small size.
    if (position < kRememberedPositions) {
      previousKeys_.resize(std::max(previousKeys_.size(), position + 1));
      previousKeys_[position].first.assign(key);
      previousKeys_[position].second = slot;
    }
    return slot;
  }

  static constexpr std::size_t kRememberedPositions = 64;

  Decoder decoder_;
  std::span<const QLatin1StringView> keys_;
  std::vector<JsonValue> values_;
  // The key and slot of each member position of the item read last. The keys are copies, as
  // Decoder::PreviousObject says.
  std::vector<std::pair<std::string, qsizetype>> previousKeys_;
};

// Walks a document that holds an array of items and picks the asked-for members of each item. An
// object's items are read through JsonListItems instead; any other document holds none, but is
// checked all the same.
class ListReader {
 public:
  using Receive = std::function<void(const JsonPickedMembers&)>;

  ListReader(std::string_view input, std::span<const QLatin1StringView> keys,
             const Receive& receive)
      : picker_(input, keys), receive_(receive) {}

  void read(ondemand::document& document) {
    if (valueOf(document.type()) != ondemand::json_type::array) {
      picker_.decoder().decodeDocument(document);
      return;
    }
    for (simdjson::simdjson_result<ondemand::value> item : valueOf(document.get_array())) {
      receive_(picker_.pick(valueOf(std::move(item))));
    }
    Decoder::checkEnd(document);
  }

 private:
  ItemPicker picker_;
  const Receive& receive_;
};

// Runs `read` over the document in `utf8`, read in place when the bytes after it may be read.
template <typename Read>
auto withDocument(QByteArrayView utf8, JsonReadAhead readAhead, Read read) {
  const std::size_t size = std::size_t(utf8.size());
  const bool inPlace = readAhead == JsonReadAhead::Padded;
  const simdjson::padded_string copy =
      inPlace ? simdjson::padded_string() : simdjson::padded_string(utf8.data(), size);
  const simdjson::padded_string_view input =
      inPlace ? simdjson::padded_string_view(utf8.data(), size, size + kJsonReadAheadSize)
              : simdjson::padded_string_view(copy);
  ondemand::parser parser;
  ondemand::document document = valueOf(parser.iterate(input));
  return read(std::string_view(input), document);
}

// Whether a JSON text holds an object: the first character after white space opens one.
bool holdsObject(QByteArrayView utf8) {
  const std::string_view text(utf8.data(), std::size_t(utf8.size()));
  const std::size_t start = text.find_first_not_of(" \t\n\r");
  return start != std::string_view::npos && text[start] == '{';
}

// The text of a list's item, from its first character up to the next structural character. An
// item that is an array or an object is skipped over without being checked.
std::string_view itemText(ondemand::value item) {
  switch (valueOf(item.type())) {
    case ondemand::json_type::array:
      return valueOf(valueOf(item.get_array()).raw_json());
    case ondemand::json_type::object:
      return valueOf(valueOf(item.get_object()).raw_json());
    default:
      return item.raw_json_token();
  }
}

// Picks the members of `item`, a list's item that lies in `input`, by reading it as a document
// of its own. Whatever follows the item in `input` serves as the room to read ahead.
JsonPickedMembers pickAlone(ondemand::parser& parser, ItemPicker& picker, std::string_view input,
                            std::string_view item) {
  const auto readable =
      std::size_t(input.data() + input.size() - item.data()) + std::size_t(kJsonReadAheadSize);
  ondemand::document document =
      valueOf(parser.iterate(simdjson::padded_string_view(item.data(), item.size(), readable)));
  return picker.pickDocument(document, item);
}

}  // namespace

JsonValue JsonValue::parse(QByteArrayView utf8) {
  return withDocument(utf8, JsonReadAhead::None,
                      [](std::string_view input, ondemand::document& document) {
                        return Decoder(input).decodeDocument(document);
                      });
}

// ---------------------------------------------------------------------------------------------
// Picked members and list items

static_assert(kJsonReadAheadSize >= simdjson::SIMDJSON_PADDING);

JsonPickedMembers::JsonPickedMembers(std::span<const QLatin1StringView> keys,
                                     std::span<const JsonValue> values)
    : keys_(keys), values_(values) {}

const JsonValue& JsonPickedMembers::operator[](QStringView key) const {
  for (std::size_t slot = 0; slot < keys_.size(); ++slot) {
    // Comparing the sizes first spares most calls of the character comparison.
    if (keys_[slot].size() == key.size() && keys_[slot] == key) {
      return values_[slot];
    }
  }
  Q_ASSERT_X(false, "JsonPickedMembers", "looked up a key that was not asked for");
  return kAbsent;
}

void forEachJsonListItem(QByteArrayView utf8, JsonReadAhead readAhead,
                         std::span<const QLatin1StringView> keys,
                         const std::function<void(const JsonPickedMembers&)>& receive) {
  if (holdsObject(utf8)) {
    // A later member may replace an earlier one, so the members are found before any is read.
    const JsonListItems items(utf8, readAhead);
    items.read(0, items.size(), keys, receive);
    return;
  }
  withDocument(utf8, readAhead, [&](std::string_view input, ondemand::document& document) {
    ListReader(input, keys, receive).read(document);
  });
}

JsonListItems::JsonListItems(QByteArrayView utf8, JsonReadAhead readAhead) {
  const std::size_t size = std::size_t(utf8.size());
  if (readAhead == JsonReadAhead::Padded) {
    input_ = std::string_view(utf8.data(), size);
  } else {
    copy_ = std::make_unique_for_overwrite<char[]>(size + std::size_t(kJsonReadAheadSize));
    std::memcpy(copy_.get(), utf8.data(), size);
    std::memset(copy_.get() + size, ' ', std::size_t(kJsonReadAheadSize));
    input_ = std::string_view(copy_.get(), size);
  }
  ondemand::parser parser;
  ondemand::document document = valueOf(parser.iterate(
      simdjson::padded_string_view(input_.data(), size, size + std::size_t(kJsonReadAheadSize))));
  switch (valueOf(document.type())) {
    case ondemand::json_type::array:
      for (simdjson::simdjson_result<ondemand::value> item : valueOf(document.get_array())) {
        items_.push_back(itemText(valueOf(std::move(item))));
      }
      Decoder::checkEnd(document);
      break;
    case ondemand::json_type::object: {
      ondemand::object object = valueOf(document.get_object());
      std::unordered_map<std::string_view, std::size_t> positions;
      positions.reserve(valueOf(object.count_fields()));
      std::vector<std::string_view> replaced;
      ItemPicker picker(input_, {});
      for (simdjson::simdjson_result<ondemand::field> result : object) {
        ondemand::field field = valueOf(std::move(result));
        // The key stays valid, as keyOf() says.
        const std::string_view key = picker.decoder().keyOf(field);
        const std::string_view text = itemText(field.value());
        const auto [position, added] = positions.try_emplace(key, items_.size());
        if (added) {
          items_.push_back(text);
        } else {
          replaced.push_back(std::exchange(items_[position->second], text));
        }
      }
      Decoder::checkEnd(document);
      // A replaced value is never handed on, but it is checked all the same.
      ondemand::parser itemParser;
      for (const std::string_view item : replaced) {
        pickAlone(itemParser, picker, input_, item);
      }
      break;
    }
    default:
      Decoder(input_).decodeDocument(document);
  }
}

void JsonListItems::read(qsizetype first, qsizetype last, std::span<const QLatin1StringView> keys,
                         const std::function<void(const JsonPickedMembers&)>& receive) const {
  ondemand::parser parser;
  ItemPicker picker(input_, keys);
  for (qsizetype item = first; item < last; ++item) {
    receive(pickAlone(parser, picker, input_, items_[std::size_t(item)]));
  }
}

}  // namespace zelvo

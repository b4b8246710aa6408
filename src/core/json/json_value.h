#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace zelvo {

class JsonValue;
struct JsonMember;

// The integer types whose every value fits a signed 64-bit integer.
template <typename T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool> &&
                      (std::signed_integral<T> || sizeof(T) < sizeof(qint64));

// An immutable JSON array. Copies share the elements, so copying is cheap and a value can be
// handed to another thread.
class JsonArray {
 public:
  JsonArray() = default;
  JsonArray(std::initializer_list<JsonValue> elements);
  explicit JsonArray(std::vector<JsonValue> elements);

  qsizetype size() const;
  bool isEmpty() const { return size() == 0; }
  // The element at `index`, or the null value when `index` is out of range.
  const JsonValue& at(qsizetype index) const;

  const JsonValue* begin() const;
  const JsonValue* end() const;

  friend bool operator==(const JsonArray& left, const JsonArray& right);

 private:
  std::shared_ptr<const std::vector<JsonValue>> elements_;
};

// An immutable JSON object whose members keep the order of the document. A key that occurs
// more than once keeps the position of its first occurrence and the value of its last one.
// Copies share the members; objects decoded from a list of alike items also share their keys.
class JsonObject {
 public:
  // One member as iteration yields it; valid while the object lives.
  struct Entry {
    const QString& key;
    const JsonValue& value;
  };

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Entry;
    using difference_type = qsizetype;
    using pointer = void;
    using reference = Entry;

    Iterator() = default;
    Iterator(const JsonObject* object, qsizetype index) : object_(object), index_(index) {}
    Entry operator*() const;
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++index_;
      return before;
    }
    friend bool operator==(const Iterator& left, const Iterator& right) = default;

   private:
    const JsonObject* object_ = nullptr;
    qsizetype index_ = 0;
  };

  // The keys of an object, shared by the objects that the parser finds with the same keys.
  // Opaque outside the parser.
  class Layout;

  JsonObject() = default;
  JsonObject(std::initializer_list<JsonMember> members);
  explicit JsonObject(std::vector<JsonMember> members);
  // `values` holds one value for each key the layout was made from, in the same order.
  JsonObject(std::shared_ptr<const Layout> layout, std::vector<JsonValue> values);

  qsizetype size() const;
  bool isEmpty() const { return size() == 0; }
  bool contains(QStringView key) const;
  // The value of `key`, or the null value when there is no such member.
  const JsonValue& operator[](QStringView key) const;
  // The values in member order.
  JsonArray values() const;

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, size()); }

  friend bool operator==(const JsonObject& left, const JsonObject& right);

 private:
  struct Members;

  std::shared_ptr<const Members> members_;
};

// One decoded JSON value. Numbers keep their kind: a number written without fraction or
// exponent that fits 64 bits is an integer, every other number is a double. The null value
// also stands for "absent": looking up a missing key or index gives it.
class JsonValue {
 public:
  enum class Type { Null, Bool, Int, Double, String, Array, Object };

  // Nesting deeper than this is rejected by parse().
  static constexpr int kMaxDepth = 256;

  JsonValue() = default;
  JsonValue(bool value) : value_(value) {}
  template <JsonInteger Integer>
  JsonValue(Integer value) : value_(qint64{value}) {}
  JsonValue(double value) : value_(value) {}
  JsonValue(QString value) : value_(std::move(value)) {}
  JsonValue(JsonArray value) : value_(std::move(value)) {}
  JsonValue(JsonObject value) : value_(std::move(value)) {}
  // Would silently become a bool.
  JsonValue(const char*) = delete;

  // Decodes one JSON document. Throws FormatError for malformed JSON, invalid UTF-8, content
  // after the document and nesting deeper than kMaxDepth.
  static JsonValue parse(QByteArrayView utf8);

  // The alternatives of value_ are in the order of Type.
  Type type() const { return Type(value_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isBool() const { return type() == Type::Bool; }
  bool isInt() const { return type() == Type::Int; }
  bool isDouble() const { return type() == Type::Double; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }

  // The value when it has the named kind, otherwise false, 0, an empty text, array or object.
  // No conversion between kinds happens here; the lenient readers do that.
  bool toBool() const;
  qint64 toInt() const;
  double toDouble() const;
  const QString& toString() const;
  const JsonArray& toArray() const;
  const JsonObject& toObject() const;

  // The member `key` of an object; the null value for a missing key or any other kind.
  const JsonValue& operator[](QStringView key) const;
  // The element at `index` of an array; the null value when out of range or for other kinds.
  const JsonValue& at(qsizetype index) const;
  // The number of elements or members; 0 for scalars.
  qsizetype size() const;

  friend bool operator==(const JsonValue& left, const JsonValue& right) = default;

 private:
  std::variant<std::monostate, bool, qint64, double, QString, JsonArray, JsonObject> value_;
};

// A key and its value, for building objects.
struct JsonMember {
  QString key;
  JsonValue value;
};

// The members of one object that a reader asked for: the value of each asked-for key, the null
// value for a key the object does not have. A key that occurs more than once gives its last
// value, as in JsonObject. Looking up a key that was not asked for is a programming error. A
// view: it refers to the keys and values it is made from.
class JsonPickedMembers {
 public:
  // The keys are ASCII; `values` holds one value for each key, in the same order.
  JsonPickedMembers(std::span<const QLatin1StringView> keys, std::span<const JsonValue> values);

  const JsonValue& operator[](QStringView key) const;

 private:
  std::span<const QLatin1StringView> keys_;
  std::span<const JsonValue> values_;
};

// Whether the bytes after a JSON text may be read by the decoder, which then reads the text in
// place instead of copying it first. The decoder never changes them.
enum class JsonReadAhead {
  None,
  Padded,  // at least kJsonReadAheadSize readable bytes follow the text
};
inline constexpr qsizetype kJsonReadAheadSize = 64;

// Reads a document that holds a list of items, item by item, without building the document:
// calls `receive` with the members named in `keys` of each item in order (none for an item that
// is not an object); the members are valid during the call only. The items are those jList
// finds: a list's elements, an object's member values in member order (a repeated key keeps its
// first position and its last value), nothing for any other document. Every value is still
// checked, so input that JsonValue::parse() rejects fails here too, with FormatError; some items
// may have been handed on before that.
void forEachJsonListItem(QByteArrayView utf8, JsonReadAhead readAhead,
                         std::span<const QLatin1StringView> keys,
                         const std::function<void(const JsonPickedMembers&)>& receive);

// The items of a list document, found as forEachJsonListItem() finds them but not yet decoded, so
// that runs of consecutive items can be decoded on several threads at once. Finding them checks
// the list itself, its keys and the values that a repeated key replaced; the items are checked
// when they are read. Refers to the text it was made from unless it had to copy it.
class JsonListItems {
 public:
  // Throws FormatError where the list, one of its keys or a replaced value is malformed.
  JsonListItems(QByteArrayView utf8, JsonReadAhead readAhead);
  JsonListItems(const JsonListItems&) = delete;
  JsonListItems& operator=(const JsonListItems&) = delete;

  qsizetype size() const { return qsizetype(items_.size()); }

  // Calls `receive` with the members named in `keys` of the items from `first` up to `last` in
  // order, as forEachJsonListItem() would. May run on several threads at once. Throws FormatError
  // at the first item that forEachJsonListItem() rejects.
  void read(qsizetype first, qsizetype last, std::span<const QLatin1StringView> keys,
            const std::function<void(const JsonPickedMembers&)>& receive) const;

 private:
  std::unique_ptr<char[]> copy_;  // the text and room to read ahead, unless it is read in place
  std::string_view input_;
  std::vector<std::string_view> items_;
};

}  // namespace zelvo

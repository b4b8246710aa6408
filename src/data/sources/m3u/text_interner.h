#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zelvo {

// Decodes UTF-8 texts that repeat (groups, header values) once each and hands out the same shared
// text for every later occurrence, so equal values cost one allocation.
class TextInterner {
 public:
  QString intern(QByteArrayView utf8);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>()(bytes); }
  };

  std::unordered_map<std::string, QString, Hash, std::equal_to<>> texts_;
};

}  // namespace zelvo

#pragma once

#include <QString>

namespace zelvo {

// Where the program keeps the secrets it saves in this run.
struct SecretPlace {
  enum class Kind {
    // Not known until the secure storage has been asked.
    unknown,
    // The platform's secure storage, which keeps them encrypted.
    secureStorage,
    // The program's own file, as plain text open to the user alone: no secure storage answers.
    file,
    // The program's own file, since the secure storage answered but refused to keep a secret (a
    // keyring with no collection to keep it in, or whose prompt was dismissed).
    fileAfterRefusal,
  };

  Kind kind = Kind::unknown;
  // The file, for the file's kinds.
  QString filePath;

  bool inFile() const { return kind == Kind::file || kind == Kind::fileAfterRefusal; }

  friend bool operator==(const SecretPlace& left, const SecretPlace& right) = default;
};

}  // namespace zelvo

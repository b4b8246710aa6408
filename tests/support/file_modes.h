#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QString>

namespace zelvo::testing {

// The permission bits of a file or folder, as the system keeps them.
inline mode_t modeOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return status.st_mode & 0777;
}

// Files are made under the usual umask, which lets others read them, whatever the test runner's.
class UsualUmask {
 public:
  UsualUmask() : previous_(::umask(022)) {}
  UsualUmask(const UsualUmask&) = delete;
  UsualUmask& operator=(const UsualUmask&) = delete;
  ~UsualUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

}  // namespace zelvo::testing

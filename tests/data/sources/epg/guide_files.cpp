/*
 * Writes test guides to disk and builds large ones in memory, so that parsing can be tested on
 * files of a chosen size.
 */
#include "data/sources/epg/guide_files.h"

#include "support/file_contents.h"

namespace zelvo::testing {

QString GuideFiles::write(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  testing::writeFileContents(path, bytes);
  return path;
}

QByteArray largeGuide(int programmes, int channels) {
  QByteArray guide = "<tv>";
  for (int i = 0; i < programmes; ++i) {
    // Channels repeat in turn: with 50 of them, programme 120 goes to c20. `channels` must not be
    // zero.
    guide += "<programme channel=\"c" + QByteArray::number(i % channels) +
             "\" start=\"20240101120000 +0000\" stop=\"20240101130000 +0000\"><title>Programme " +
             QByteArray::number(i) + " \xe2\x82\xac</title><desc>" + QByteArray(80, 'd') +
             "</desc></programme>\n";
  }
  return guide + "</tv>";
}

}  // namespace zelvo::testing

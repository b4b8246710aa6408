#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "support/gzip.h"

namespace zelvo::testing {

// Writes guide files into a temporary folder that is removed with it.
class GuideFiles {
 public:
  // The path of a new file `name` holding `bytes`.
  QString write(const QString& name, const QByteArray& bytes);

 private:
  QTemporaryDir dir_;
};

// A guide of `programmes` one-hour programmes on the channels "c0" to "c<channels - 1>" in turn,
// the one at index i titled "Programme <i> €" with an 80-character description: about 220 bytes
// a programme, so that a large guide takes many chunks to read.
QByteArray largeGuide(int programmes, int channels);

}  // namespace zelvo::testing

#pragma once

#include <QByteArray>
#include <QString>

namespace zelvo::testing {

// The text spoken by espeak-ng, as speech audio (16 kHz mono 16-bit samples) with half a second
// of quiet room noise before and after it, the same in every run. Throws when espeak-ng fails.
QByteArray spokenSamples(const QString& text);

// Seconds of audio in speech samples.
double secondsOf(const QByteArray& samples);

}  // namespace zelvo::testing

#pragma once

#include <QString>
#include <exception>
#include <variant>

#include "core/failure/failure.h"

namespace zelvo {

// A failure of playback itself, made from the engine's error text. The engine's texts are fixed
// English sentences (redacted of addresses and credentials), kept here as they stand; the failure
// view shows them as the detail line.
struct PlaybackFailure {
  QString message;

  QString toString() const { return message; }
};

// What stopped the current item: a failure of the data side (an item that is missing, a server
// that failed), a failure of playback, or the text form of anything else that was thrown.
using PlaybackError = std::variant<ZelvoFailure, PlaybackFailure, QString>;

// The error that a load threw, as the player keeps it.
PlaybackError playbackErrorFrom(std::exception_ptr error);

// The text form of an error: the failure's, the engine's text, or the other error's text.
QString playbackErrorText(const PlaybackError& error);

}  // namespace zelvo

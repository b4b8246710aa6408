/*
 * Sorts a thrown exception into one of PlaybackError's alternatives and turns such a value back
 * into text; an exception that is not a ZelvoFailure is also logged, since only its text survives.
 */
#include "features/player/controller/playback_failure.h"

#include <exception>

#include "core/logging/exception_text.h"
#include "features/player/engine/log_categories.h"

namespace zelvo {
namespace {

// An error that is no failure of ours is most likely a fault of the program.
void warnUnrecognised(const std::exception_ptr& error) {
  qCWarning(playerLog).noquote() << u"unrecognised error:" << exceptionText(error);
}

}  // namespace

// `error` must hold an exception, as rethrowing a null pointer is undefined. The handlers are
// tried in order, so a ZelvoFailure is kept whole and leaves no warning.
PlaybackError playbackErrorFrom(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const ZelvoFailure& failure) {
    return failure;
  } catch (const std::exception& other) {
    warnUnrecognised(error);
    return QString::fromLocal8Bit(other.what());
  } catch (...) {
    warnUnrecognised(error);
    return QStringLiteral("Unknown error");
  }
}

QString playbackErrorText(const PlaybackError& error) {
  struct Text {
    QString operator()(const ZelvoFailure& failure) const { return failure.toString(); }
    QString operator()(const PlaybackFailure& failure) const { return failure.toString(); }
    QString operator()(const QString& text) const { return text; }
  };
  // The visitor must accept each alternative, so a type added to PlaybackError needs an overload
  // here.
  return std::visit(Text{}, error);
}

}  // namespace zelvo

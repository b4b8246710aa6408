#include "features/player/controller/playback_failure.h"

#include <exception>

namespace zelvo {

PlaybackError playbackErrorFrom(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const ZelvoFailure& failure) {
    return failure;
  } catch (const std::exception& other) {
    return QString::fromLocal8Bit(other.what());
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
}

QString playbackErrorText(const PlaybackError& error) {
  struct Text {
    QString operator()(const ZelvoFailure& failure) const { return failure.toString(); }
    QString operator()(const PlaybackFailure& failure) const { return failure.toString(); }
    QString operator()(const QString& text) const { return text; }
  };
  return std::visit(Text{}, error);
}

}  // namespace zelvo

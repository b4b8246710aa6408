#include "runner/command_line.h"

#include <QStringDecoder>

namespace zelvo::runner {

QStringList argumentsAfterProgramName(int argc, const char* const* argv) {
  QStringList arguments;
  for (int index = 1; index < argc; ++index) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString argument = decoder(QByteArrayView(argv[index]));
    arguments.append(decoder.hasError() ? QString() : std::move(argument));
  }
  return arguments;
}

}  // namespace zelvo::runner

#pragma once

#include <QStringList>

namespace zelvo::runner {

// The arguments after the program name, decoded from UTF-8. An argument that is not valid UTF-8
// becomes the empty text, so that the count and order of the arguments stay the same.
QStringList argumentsAfterProgramName(int argc, const char* const* argv);

}  // namespace zelvo::runner

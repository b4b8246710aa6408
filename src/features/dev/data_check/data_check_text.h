#pragma once

#include <QString>
#include <exception>

namespace zelvo {

// A passed step's detail with the time it took: `detail`, " · ", the whole milliseconds and " ms".
QString withElapsed(const QString& detail, qint64 milliseconds);

// What a failed step shows of what it threw: a failure's kind with its message where it has one
// ("InvalidPlaylistFailure: …"; "UnknownFailure(…)" for an error nothing recognised), another
// exception's own text, else "unknown error".
QString errorText(const std::exception_ptr& error);

}  // namespace zelvo

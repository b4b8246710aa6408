#pragma once

#include <QString>

#include "data/sources/epg/guide_file_stream.h"
#include "data/sources/epg/xmltv_records.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Reads a guide file (XmltvParser::parseFile) on a worker thread of Qt's global pool, so the
// calling thread goes on with its event loop. Progress shares reach `onProgress` on the calling
// thread, in the order the worker sent them: at most 101 per file (one per whole percent of the
// file's bytes), every one of them before the task completes or fails. Fails as parseFile does:
// ZelvoFailure(InvalidGuideFailure) for a bad guide, std::filesystem::filesystem_error for a file
// that cannot be read.
QCoro::Task<XmltvResult> parseGuideInBackground(QString path, XmltvFilter filter = {},
                                                GuideProgress onProgress = {});

}  // namespace zelvo

#pragma once

#include <QLoggingCategory>

namespace zelvo {

// "zelvo.startup": the steps from the process's start to its window's first frame, one debug line
// each, for the start-up benchmark (bench/startup_bench.cpp). Off unless a rule such as
// QT_LOGGING_RULES="zelvo.startup.debug=true" enables it.
Q_DECLARE_LOGGING_CATEGORY(startupLog)

// Writes "zelvo.startup: <step> at <ms>[ <detail>]", the time read from the system's monotonic
// clock in milliseconds since its origin, the clock a process that started this one reads too.
// Costs one check of the category when it is off.
void markStartup(const char* step, int detail = -1);

}  // namespace zelvo

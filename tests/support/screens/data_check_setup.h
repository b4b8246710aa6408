#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The data check page over the stage's own data (a real SQLite file, secrets in memory), before
// any run.
QVariantMap prepareDataCheckIdle(ScreenStage& stage);
// A run under way: the lines of its first two steps, then a step that does not end while the
// stage lives.
QVariantMap prepareDataCheckRunning(ScreenStage& stage);
// A run of the self-test whose five steps passed.
QVariantMap prepareDataCheckPassed(ScreenStage& stage);
// A run of the self-test whose secure store read back an older value: the first step failed.
QVariantMap prepareDataCheckFailed(ScreenStage& stage);

}  // namespace zelvo::testing

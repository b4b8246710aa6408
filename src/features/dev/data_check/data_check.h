#pragma once

#include <QString>
#include <functional>

#include "core/providers/providers.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// One line of the data check's report: a step, whether it passed, and what it found (or, for a
// failed step, the text of what went wrong).
struct DataCheckLine {
  QString label;
  bool ok = false;
  QString detail;

  friend bool operator==(const DataCheckLine&, const DataCheckLine&) = default;
};

using DataCheckLineSink = std::function<void(const DataCheckLine&)>;

// What the data check page runs: its steps one after the other, each line told to `onLine` as its
// step ends. A failed step never stops the run, and the run goes on to its end when nobody listens
// any more, so whatever it made is removed again.
class DataCheck {
 public:
  virtual ~DataCheck() = default;

  virtual QCoro::Task<> run(DataCheckLineSink onLine) = 0;
};

// The self-test of the program's own data layer (DataSelfTest) over the container's services.
extern const Provider<DataCheck> dataCheckProvider;

}  // namespace zelvo

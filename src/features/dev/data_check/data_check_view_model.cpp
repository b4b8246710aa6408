/*
 * Holds a data check's report for QML and feeds it from a detached coroutine. Attaching fetches
 * the check and the router; a run then clears the lines, raises the running flag and appends each
 * line as the check hands it over. The coroutine reaches the page only through a QPointer, which
 * turns null once the page is destroyed, so a run may outlast it.
 */
#include "features/dev/data_check/data_check_view_model.h"

#include <QPointer>
#include <QVariantMap>
#include <utility>

#include "core/async/detached_task.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

DataCheckViewModel::DataCheckViewModel(QObject* parent) : ViewModel(parent) {}

DataCheckViewModel::~DataCheckViewModel() = default;

QVariantList DataCheckViewModel::lines() const {
  QVariantList lines;
  for (const DataCheckLine& line : lines_) {
    lines.append(QVariantMap{
        {u"label"_s, line.label},
        {u"ok"_s, line.ok},
        {u"detail"_s, line.detail},
    });
  }
  return lines;
}

void DataCheckViewModel::onAttached(Providers& providers) {
  check_ = providers.share(dataCheckProvider);
  router_ = providers.share(appRouterProvider);
}

void DataCheckViewModel::run() {
  if (running_ || !check_) {
    return;
  }
  lines_.clear();
  Q_EMIT linesChanged();
  setRunning(true);
  const QPointer<DataCheckViewModel> self(this);
  // This callback and the end of runOnPage() both lower the flag; setRunning() signals only a
  // change, so the second call is silent.
  runDetached(runOnPage(check_, self), "data check", [self] {
    if (self) {
      self->setRunning(false);
    }
  });
}

QCoro::Task<> DataCheckViewModel::runOnPage(std::shared_ptr<DataCheck> check,
                                            QPointer<DataCheckViewModel> page) {
  auto running = check->run([page](const DataCheckLine& line) {
    if (page) {
      page->add(line);
    }
  });
  co_await std::move(running);
  if (page) {
    page->setRunning(false);
  }
}

void DataCheckViewModel::back() {
  if (!router_) {
    return;
  }
  router_->back(u"/dev/gallery"_s);
}

void DataCheckViewModel::add(const DataCheckLine& line) {
  lines_.append(line);
  Q_EMIT linesChanged();
}

void DataCheckViewModel::setRunning(bool running) {
  if (running_ != running) {
    running_ = running;
    Q_EMIT runningChanged();
  }
}

}  // namespace zelvo

#pragma once

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QPointer>
#include <QVariantList>
#include <memory>

#include "features/dev/data_check/data_check.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Router;

// The data check page's state and actions: Run starts the data check with an empty report and
// adds each step's line as it ends; while it runs, Run does nothing. Leaving the page does not
// stop a run: its remaining steps, the clean-up among them, still run against the real services.
class DataCheckViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool running READ running NOTIFY runningChanged)
  // The lines of the run, in the order of the steps: maps of label, ok and detail.
  Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)

 public:
  explicit DataCheckViewModel(QObject* parent = nullptr);
  ~DataCheckViewModel() override;

  bool running() const { return running_; }
  QVariantList lines() const;

  Q_INVOKABLE void run();
  // Pops the page, or opens the component gallery when it is the only page.
  Q_INVOKABLE void back();

 Q_SIGNALS:
  void runningChanged();
  void linesChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  // Runs the check, which the task's own reference keeps alive, and shows its lines while the page
  // is there.
  static QCoro::Task<> runOnPage(std::shared_ptr<DataCheck> check,
                                 QPointer<DataCheckViewModel> page);
  void add(const DataCheckLine& line);
  void setRunning(bool running);

  std::shared_ptr<DataCheck> check_;
  std::shared_ptr<Router> router_;
  QList<DataCheckLine> lines_;
  bool running_ = false;
};

}  // namespace zelvo

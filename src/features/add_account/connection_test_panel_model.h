#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "core/time/scheduler.h"
#include "data/repositories/connection_tester.h"
#include "features/add_account/connection_test_panel_content.h"

namespace zelvo {

// What the connection-test panel shows of one state of a test: the header, one row per step and
// the failure's detail, in the language of `localeName` (the view binds it to the interface's).
// The add-account screen owns one and hands it every state of its test. A new state changes only
// what differs from the last one: the rows whose text, state or bar moved, and the header when it
// changed, so a download that reports every piece redraws one row. Given a scheduler, the model
// paces states that only move figures (a download's bytes and bar): it shows one at once, then
// at most one per kFigureInterval, the latest that arrived, so a download that reports thousands
// of pieces a second updates the panel a few times a second. A state that moves a step or the
// header is shown at once and replaces a waiting one, so the panel always ends on the test's
// last state.
class ConnectionTestPanelModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the add-account screen")
  Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
  Q_PROPERTY(QString localeName READ localeName WRITE setLocaleName NOTIFY localeNameChanged)
  // The header: whether the test finished, whether it failed, its title and the line under it.
  Q_PROPERTY(bool finished READ finished NOTIFY headerChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY headerChanged)
  Q_PROPERTY(QString title READ title NOTIFY headerChanged)
  Q_PROPERTY(QString line READ line NOTIFY headerChanged)
  // The failure's technical detail, shown after the rows; empty without one.
  Q_PROPERTY(QString detail READ detail NOTIFY headerChanged)

 public:
  enum Role {
    LabelRole = Qt::UserRole + 1,
    FigureRole,
    // A StepState.
    StateRole,
    DimmedRole,
    ShowsProgressRole,
    ProgressRole,
  };
  Q_ENUM(Role)

  // A step's state as the view reads it, in the order of TestStepState.
  enum StepState { Waiting, Running, Done, Failed, Skipped };
  Q_ENUM(StepState)

  // How long figures stay before newer ones of a running step replace them.
  static constexpr std::chrono::milliseconds kFigureInterval{100};

  explicit ConnectionTestPanelModel(QObject* parent = nullptr);
  ~ConnectionTestPanelModel() override;

  // Shows a state of the test (the panel appears with the first one).
  void show(const ConnectionTest& test);
  // Hides the panel.
  void clear();
  // Paces figure-only states on `scheduler` from now on; without one every state shows at once.
  void paceOn(std::shared_ptr<Scheduler> scheduler);

  bool shown() const { return shown_; }
  QString localeName() const { return localeName_; }
  void setLocaleName(const QString& name);
  bool finished() const { return header_.phase != TestPanelPhase::running; }
  bool failed() const { return header_.phase == TestPanelPhase::failed; }
  QString title() const { return header_.title; }
  QString line() const { return header_.line; }
  QString detail() const { return header_.detail.value_or(QString()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void shownChanged();
  void localeNameChanged();
  void headerChanged();
  // A step moved to another state: assistive technology hears of it.
  void stepStateChanged(int row);

 private:
  // Keeps `test` as the state to show and shows it.
  void adopt(const ConnectionTest& test);
  // Shows `steps` and the header of the last state in the current language.
  void present();
  // Whether `test` differs from the shown state in its figures only.
  bool movesOnlyFigures(const ConnectionTest& test) const;
  // Shows `test` now and holds later figures back for one interval.
  void showFigures(const ConnectionTest& test);
  // The interval is over: shows the figures that waited, if any.
  void figureTurn();

  std::unique_ptr<const AppLocalizations> l10n_;
  QString localeName_;
  bool shown_ = false;
  // The last state, without its catalogue: the rows and header are made again from it when the
  // language changes.
  QList<TestStep> steps_;
  std::optional<ZelvoFailure> failure_;
  bool done_ = false;
  std::shared_ptr<Scheduler> scheduler_;
  // Runs while figures shown last are still in their interval.
  TimerHandle figureTurn_;
  // The latest figure-only state, waiting for the interval to end.
  std::optional<ConnectionTest> pending_;
  TestPanelHeader header_;
  std::vector<TestPanelRow> rows_;
};

}  // namespace zelvo

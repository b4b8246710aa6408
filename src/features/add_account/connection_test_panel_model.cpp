/*
 * Turns the states of a connection test into a header and list rows a view can bind to, and
 * signals what differs. show() either adopts a state at once or, when it moves only figures during
 * a running interval, keeps it in pending_ for figureTurn(). Both ways end in adopt(), which
 * stores the state, and present(), which words it in the current language and compares it with
 * what was shown before. A language change runs present() again over the stored state.
 */
#include "features/add_account/connection_test_panel_model.h"

#include <algorithm>
#include <utility>

#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

// data() hands out a row's state as a plain int that the view reads as a StepState, so the two
// enums must keep equal values; reordering one of them stops the build here.
static_assert(int(ConnectionTestPanelModel::Waiting) == int(TestStepState::waiting) &&
              int(ConnectionTestPanelModel::Running) == int(TestStepState::running) &&
              int(ConnectionTestPanelModel::Done) == int(TestStepState::done) &&
              int(ConnectionTestPanelModel::Failed) == int(TestStepState::failed) &&
              int(ConnectionTestPanelModel::Skipped) == int(TestStepState::skipped));

namespace {

// Views pass "en" or "ar"; like the formatters, any name but "en" speaks Arabic.
QString supportedLocaleName(const QString& name) {
  return name == u"en"_s ? u"en"_s : u"ar"_s;
}

// Only the roles that changed, so that a growing download touches its figure and its bar alone.
QList<int> changedRoles(const TestPanelRow& before, const TestPanelRow& after) {
  QList<int> roles;
  if (before.label != after.label) {
    roles << ConnectionTestPanelModel::LabelRole;
  }
  if (before.figure != after.figure) {
    roles << ConnectionTestPanelModel::FigureRole;
  }
  if (before.state != after.state) {
    roles << ConnectionTestPanelModel::StateRole;
  }
  if (before.dimmed != after.dimmed) {
    roles << ConnectionTestPanelModel::DimmedRole;
  }
  // A bar that goes from 0.25 to none changes both this role and the progress, while one that
  // appears at 0.0 changes this role alone, since none reads as 0.0.
  if (before.progress.has_value() != after.progress.has_value()) {
    roles << ConnectionTestPanelModel::ShowsProgressRole;
  }
  if (before.progress.value_or(0.0) != after.progress.value_or(0.0)) {
    roles << ConnectionTestPanelModel::ProgressRole;
  }
  return roles;
}

}  // namespace

ConnectionTestPanelModel::ConnectionTestPanelModel(QObject* parent)
    : QAbstractListModel(parent), l10n_(lookupAppLocalizations(u"en")), localeName_(u"en"_s) {}

ConnectionTestPanelModel::~ConnectionTestPanelModel() = default;

void ConnectionTestPanelModel::show(const ConnectionTest& test) {
  if (scheduler_ && shown_ && movesOnlyFigures(test)) {
    if (figureTurn_.isActive()) {
      pending_ = test;
    } else {
      showFigures(test);
    }
    return;
  }
  // A waiting state is older than this one and would overwrite it when the interval ends. The
  // interval itself goes on, so figures that follow still wait for its end.
  pending_.reset();
  adopt(test);
  if (!shown_) {
    shown_ = true;
    Q_EMIT shownChanged();
  }
}

void ConnectionTestPanelModel::paceOn(std::shared_ptr<Scheduler> scheduler) {
  figureTurn_.cancel();
  scheduler_ = std::move(scheduler);
  // A state held under the former scheduler is shown now: with a new scheduler it opens a fresh
  // interval, without one it is adopted directly.
  figureTurn();
}

void ConnectionTestPanelModel::showFigures(const ConnectionTest& test) {
  adopt(test);
  figureTurn_ = scheduler_->singleShot(kFigureInterval, [this] { figureTurn(); });
}

void ConnectionTestPanelModel::figureTurn() {
  if (!pending_) {
    return;
  }
  const ConnectionTest test = std::move(*pending_);
  // A moved-from optional still holds a value, so it must be emptied, or the next turn would show
  // it again.
  pending_.reset();
  if (scheduler_) {
    showFigures(test);
  } else {
    adopt(test);
  }
}

void ConnectionTestPanelModel::adopt(const ConnectionTest& test) {
  steps_ = test.steps;
  failure_ = test.failure;
  done_ = test.done;
  present();
}

bool ConnectionTestPanelModel::movesOnlyFigures(const ConnectionTest& test) const {
  return test.done == done_ && test.failure.has_value() == failure_.has_value() &&
         std::equal(test.steps.begin(), test.steps.end(), steps_.begin(), steps_.end(),
                    [](const TestStep& a, const TestStep& b) {
                      return a.id == b.id && a.state == b.state;
                    });
}

void ConnectionTestPanelModel::clear() {
  pending_.reset();
  figureTurn_.cancel();
  if (!shown_) {
    return;
  }
  steps_.clear();
  failure_.reset();
  done_ = false;
  // The emptied state is presented before shown_ falls, so listeners of shownChanged find the rows
  // already gone.
  present();
  shown_ = false;
  Q_EMIT shownChanged();
}

void ConnectionTestPanelModel::setLocaleName(const QString& name) {
  const QString supported = supportedLocaleName(name);
  if (supported == localeName_) {
    return;
  }
  localeName_ = supported;
  l10n_ = lookupAppLocalizations(supported);
  present();
  Q_EMIT localeNameChanged();
}

void ConnectionTestPanelModel::present() {
  const ConnectionTest test{.steps = steps_, .failure = failure_, .done = done_};
  TestPanelHeader header = testPanelHeader(test, *l10n_);
  if (header != header_) {
    header_ = std::move(header);
    Q_EMIT headerChanged();
  }

  std::vector<TestPanelRow> rows;
  rows.reserve(steps_.size());
  for (const TestStep& step : steps_) {
    rows.push_back(testPanelRow(step, *l10n_));
  }
  // Rows are updated in place when the ids match in order; otherwise the whole list is reset and
  // no stepStateChanged goes out.
  const bool sameSteps =
      rows.size() == rows_.size() &&
      std::equal(rows.begin(), rows.end(), rows_.begin(),
                 [](const TestPanelRow& a, const TestPanelRow& b) { return a.id == b.id; });
  if (!sameSteps) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    return;
  }
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const QList<int> roles = changedRoles(rows_[index], rows[index]);
    if (roles.isEmpty()) {
      continue;
    }
    // The new row is stored before the signal, because views read data() in answer to it.
    rows_[index] = std::move(rows[index]);
    const QModelIndex changed = this->index(int(index));
    Q_EMIT dataChanged(changed, changed, roles);
    if (roles.contains(StateRole)) {
      Q_EMIT stepStateChanged(int(index));
    }
  }
}

int ConnectionTestPanelModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ConnectionTestPanelModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const TestPanelRow& row = rows_[std::size_t(index.row())];
  switch (role) {
    case LabelRole:
      return row.label;
    case FigureRole:
      return row.figure;
    case StateRole:
      return int(row.state);
    case DimmedRole:
      return row.dimmed;
    case ShowsProgressRole:
      return row.progress.has_value();
    case ProgressRole:
      return row.progress.value_or(0.0);
    default:
      return {};
  }
}

QHash<int, QByteArray> ConnectionTestPanelModel::roleNames() const {
  return {{LabelRole, "label"},
          {FigureRole, "figure"},
          {StateRole, "state"},
          {DimmedRole, "dimmed"},
          {ShowsProgressRole, "showsProgress"},
          {ProgressRole, "progress"}};
}

}  // namespace zelvo

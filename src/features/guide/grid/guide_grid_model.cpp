#include "features/guide/grid/guide_grid_model.h"

#include <QVariantMap>
#include <algorithm>
#include <utility>

#include "core/async/background_release.h"
#include "core/time/time_providers.h"
#include "features/common/live/live_channels.h"
#include "features/common/live/live_providers.h"
#include "features/guide/grid/guide_day.h"
#include "features/guide/grid/guide_filter.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/l10n_providers.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

GuideGridModel::GuideGridModel(QObject* parent)
    : ViewModel(parent), metrics_(guideMetrics(true)), rows_(this) {}

GuideGridModel::~GuideGridModel() = default;

void GuideGridModel::setDay(const QDateTime& day) {
  if (day == day_ && day.isValid() == day_.isValid()) {
    return;
  }
  day_ = day;
  dayUtc_ = day.toUTC();
  Q_EMIT dayChanged();
  Q_EMIT nowLineChanged();
  showDayLabel();
  QStringList ticks = day.isValid() ? guideTickLabels(day) : QStringList();
  if (ticks != tickLabels_) {
    tickLabels_ = std::move(ticks);
    Q_EMIT tickLabelsChanged();
  }
  follow();
}

void GuideGridModel::setCategoryIds(const QStringList& categoryIds) {
  if (categoryIds == categoryIds_) {
    return;
  }
  categoryIds_ = categoryIds;
  const QString filterText = guideFilterText(categoryIds);
  const bool otherFilter = filterText != filterText_;
  filterText_ = filterText;
  Q_EMIT categoryIdsChanged();
  if (otherFilter) {
    showRows();
    follow();
  }
}

void GuideGridModel::setWide(bool wide) {
  if (wide == metrics_.wide) {
    return;
  }
  metrics_ = guideMetrics(wide);
  Q_EMIT wideChanged();
  Q_EMIT nowLineChanged();
  showDayLabel();
}

QDateTime GuideGridModel::now() const {
  if (now_.isValid() || !clock_) {
    return now_;
  }
  return clock_->now().toLocalTime();
}

QDateTime GuideGridModel::nowUtc() const {
  if (now_.isValid() || !clock_) {
    return nowUtc_;
  }
  return clock_->now().toUTC();
}

void GuideGridModel::setNow(const QDateTime& now) {
  if (now == now_ && now.isValid() == now_.isValid()) {
    return;
  }
  now_ = now;
  nowUtc_ = now.toUTC();
  Q_EMIT nowChanged();
  Q_EMIT nowLineChanged();
}

void GuideGridModel::setSelectedChannelId(const QString& channelId) {
  if (channelId == selectedChannelId_) {
    return;
  }
  selectedChannelId_ = channelId;
  Q_EMIT selectionChanged();
}

void GuideGridModel::setSelectedStart(const QDateTime& start) {
  if (start == selectedStart_ && start.isValid() == selectedStart_.isValid()) {
    return;
  }
  selectedStart_ = start;
  selectedStartUtc_ = start.toUTC();
  Q_EMIT selectionChanged();
}

void GuideGridModel::select(const GuideProgramme& programme) {
  const bool changed = programme.programme.channelId != selectedChannelId_ ||
                       programme.programme.start != selectedStart_ ||
                       programme.programme.start.isValid() != selectedStart_.isValid();
  selectedChannelId_ = programme.programme.channelId;
  selectedStart_ = programme.programme.start;
  selectedStartUtc_ = selectedStart_.toUTC();
  if (changed) {
    Q_EMIT selectionChanged();
  }
}

void GuideGridModel::clearSelection() {
  select(GuideProgramme{});
}

bool GuideGridModel::loading() const {
  return !programmes_ || (!programmes_->value() && !programmes_->error());
}

bool GuideGridModel::hasProgrammes() const {
  return !loading() && mapHasProgrammes_;
}

bool GuideGridModel::failed() const {
  return programmes_ && programmes_->error();
}

QVariantList GuideGridModel::categories() const {
  QVariantList entries;
  entries.reserve(categories_.size());
  for (const LiveCategory& category : categories_) {
    entries.append(QVariantMap{
        {u"key"_s, category.key}, {u"label"_s, category.label}, {u"icon"_s, int(category.icon)}});
  }
  return entries;
}

bool GuideGridModel::showsToday() const {
  return day_.isValid() && guideMidnight(now()) == day_;
}

double GuideGridModel::nowPosition() const {
  return day_.isValid() ? guideNowPosition(day_, now(), metrics_) : 0;
}

const QList<EpgProgramme>& GuideGridModel::programmesOf(const QString& guideId) const {
  static const QList<EpgProgramme> none;
  const auto found = map_.constFind(guideId);
  return found == map_.cend() ? none : *found;
}

bool GuideGridModel::isSelected(const EpgProgramme& programme) const {
  return !selectedChannelId_.isEmpty() && programme.channelId == selectedChannelId_ &&
         programme.start == selectedStartUtc_;
}

double GuideGridModel::nowOffset(double maxOffset) const {
  if (!day_.isValid() || !clock_) {
    return 0;
  }
  return guideNowOffset(day_, clock_->now(), metrics_, maxOffset);
}

void GuideGridModel::onAttached(Providers& providers) {
  providers_ = &providers;
  clock_ = providers.share(clockProvider);
  followLanguage(providers);
  channels_ = liveChannelsProvider.get(providers, kAllChannelsKey.toString());
  connect(channels_.get(), &ObservableBase::changed, this, &GuideGridModel::showRows);
  categoryQuery_ = guideCategoriesProvider.get(providers);
  connect(categoryQuery_.get(), &ObservableBase::changed, this, &GuideGridModel::showCategories);
  showRows();
  showCategories();
  follow();
  if (!now_.isValid()) {
    Q_EMIT nowLineChanged();
  }
}

void GuideGridModel::follow() {
  if (!providers_) {
    return;
  }
  disconnect(programmesWatch_);
  // The new day is taken before the neighbours go, so a neighbour that becomes the day is kept.
  std::shared_ptr<const DayProgrammes> last = std::exchange(programmes_, nullptr);
  if (day_.isValid()) {
    programmes_ = dayProgrammesProvider.get(*providers_, GuideDayKey{day_, filterText_});
    programmesWatch_ =
        connect(programmes_.get(), &ObservableBase::changed, this, &GuideGridModel::showProgrammes);
  }
  readNeighbours();
  last.reset();
  showProgrammes();
}

void GuideGridModel::readNeighbours() {
  const bool wanted = providers_ && programmes_ && !loading();
  std::array<std::shared_ptr<const DayProgrammes>, 2> next;
  if (wanted) {
    next = {
        dayProgrammesProvider.get(*providers_, GuideDayKey{guideDayAfter(day_, -1), filterText_}),
        dayProgrammesProvider.get(*providers_, GuideDayKey{guideDayAfter(day_, 1), filterText_})};
  }
  neighbours_ = std::move(next);
}

void GuideGridModel::showRows() {
  if (!channels_) {
    return;
  }
  const ChannelRows& rows = channels_->value();
  rows_.setChannels(rows ? filterGuideChannels(*rows, filterText_) : QList<Channel>());
  const bool keepsNone = rows && !filterText_.isEmpty() && rows_.rowCount() == 0;
  if (keepsNone != filterKeepsNoChannel_) {
    filterKeepsNoChannel_ = keepsNone;
    Q_EMIT filterKeepsNoChannelChanged();
  }
}

void GuideGridModel::showProgrammes() {
  // While another day or filter loads, the rows keep what they show: they are hidden meanwhile,
  // and the new programmes replace the old in one pass.
  if (!loading()) {
    if (!neighbours_[0]) {
      readNeighbours();
    }
    GuideProgrammeMap next =
        programmes_ && programmes_->value() ? *programmes_->value() : GuideProgrammeMap();
    if (!next.isSharedWith(map_)) {
      releaseInBackground(std::exchange(map_, std::move(next)));
      mapHasProgrammes_ =
          std::any_of(map_.cbegin(), map_.cend(),
                      [](const QList<EpgProgramme>& programmes) { return !programmes.isEmpty(); });
      Q_EMIT programmeMapChanged();
    }
  }
  Q_EMIT programmesChanged();
}

void GuideGridModel::showCategories() {
  QList<LiveCategory> next =
      categoryQuery_ && categoryQuery_->value() ? *categoryQuery_->value() : QList<LiveCategory>();
  if (next == categories_) {
    return;
  }
  categories_ = std::move(next);
  Q_EMIT categoriesChanged();
}

void GuideGridModel::onLanguageChanged() {
  showDayLabel();
}

void GuideGridModel::showDayLabel() {
  QString label = day_.isValid() && l10n()
                      ? guideDayLabel(day_, metrics_.wide, l10n()->localeName())
                      : QString();
  if (label == dayLabel_) {
    return;
  }
  dayLabel_ = std::move(label);
  Q_EMIT dayLabelChanged();
}

}  // namespace zelvo

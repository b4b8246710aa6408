#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <memory>

#include "data/db/rows.h"
#include "features/common/account_query.h"
#include "features/common/live/live_category.h"
#include "features/guide/grid/guide_grid_rows.h"
#include "features/guide/grid/guide_metrics.h"
#include "features/guide/grid/guide_programme.h"
#include "features/guide/grid/guide_providers.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class Clock;
class LiveChannels;
class Providers;

// The guide grid's state for one screen: the day shown (a local midnight), the chosen live
// categories, the wide or narrow metrics, the time, and the selected programme, all set by the
// screen; from them and the active account the rows (the channels outside the hidden categories
// that the filter keeps), the day's programmes (dayProgrammesProvider, one member per day and
// filter while shown), the categories the filter offers, and the ruler's texts.
//
// Until the day's programmes first arrive `loading` is true; a change of day or filter loads from
// nothing again, while a new channel list keeps the programmes shown until the new ones arrive.
// A failed load is not loading and has no programmes. Once the day's programmes are there, those
// of the day before and the day after (same filter) are read in the background and kept while the
// day is shown, so that stepping to a neighbouring day finds its programmes ready.
class GuideGridModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The day shown: a local midnight (GuideDays.dayAfter). Invalid shows nothing and loads nothing.
  Q_PROPERTY(QDateTime day READ day WRITE setDay NOTIFY dayChanged)
  // The ids of the chosen live categories; none shows every channel.
  Q_PROPERTY(
      QStringList categoryIds READ categoryIds WRITE setCategoryIds NOTIFY categoryIdsChanged)
  // The filter text of the chosen categories: their ids sorted and joined with ",".
  Q_PROPERTY(QString filterText READ filterText NOTIFY categoryIdsChanged)
  Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY wideChanged)
  Q_PROPERTY(zelvo::GuideMetrics metrics READ metrics NOTIFY wideChanged)
  // The time that the blocks' states and the now line follow (the shared clock's); the container's
  // clock while none is set.
  Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
  // The selected programme, by its guide channel id (EpgProgramme::channelId) and its start;
  // empty and invalid for none. Every block of that guide channel and start shows it.
  Q_PROPERTY(QString selectedChannelId READ selectedChannelId WRITE setSelectedChannelId NOTIFY
                 selectionChanged)
  Q_PROPERTY(
      QDateTime selectedStart READ selectedStart WRITE setSelectedStart NOTIFY selectionChanged)
  // Whether the day's programmes have neither arrived nor failed yet.
  Q_PROPERTY(bool loading READ loading NOTIFY programmesChanged)
  // Whether some row of the day has a programme; false while the day loads.
  Q_PROPERTY(bool hasProgrammes READ hasProgrammes NOTIFY programmesChanged)
  // Whether the last load of the day's programmes failed.
  Q_PROPERTY(bool failed READ failed NOTIFY programmesChanged)
  // Whether a category filter is set and the channel list has none of its channels: the grid is
  // empty because of the filter, not for want of a guide.
  Q_PROPERTY(bool filterKeepsNoChannel READ filterKeepsNoChannel NOTIFY filterKeepsNoChannelChanged)
  // The live categories the filter offers, in catalogue order: maps of key (the category id),
  // label (its name) and icon (a ZvIcons value).
  Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
  Q_PROPERTY(zelvo::GuideGridRows* rows READ rows CONSTANT)
  // The ruler's name of the day, in the interface language.
  Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY dayLabelChanged)
  // The ruler's 48 time labels. They change only across a change of daylight saving time, so the
  // ruler keeps its ticks from day to day.
  Q_PROPERTY(QStringList tickLabels READ tickLabels NOTIFY tickLabelsChanged)
  // Whether the day shown is the day of `now`.
  Q_PROPERTY(bool showsToday READ showsToday NOTIFY nowLineChanged)
  // Where `now` lies on the day's strip, in pixels from its start.
  Q_PROPERTY(double nowPosition READ nowPosition NOTIFY nowLineChanged)

 public:
  explicit GuideGridModel(QObject* parent = nullptr);
  ~GuideGridModel() override;

  QDateTime day() const { return day_; }
  void setDay(const QDateTime& day);
  QStringList categoryIds() const { return categoryIds_; }
  void setCategoryIds(const QStringList& categoryIds);
  QString filterText() const { return filterText_; }
  bool wide() const { return metrics_.wide; }
  void setWide(bool wide);
  const GuideMetrics& metrics() const { return metrics_; }
  QDateTime now() const;
  void setNow(const QDateTime& now);
  QString selectedChannelId() const { return selectedChannelId_; }
  void setSelectedChannelId(const QString& channelId);
  QDateTime selectedStart() const { return selectedStart_; }
  void setSelectedStart(const QDateTime& start);
  bool loading() const;
  bool hasProgrammes() const;
  bool failed() const;
  bool filterKeepsNoChannel() const { return filterKeepsNoChannel_; }
  const QList<LiveCategory>& categoryEntries() const { return categories_; }
  QVariantList categories() const;
  GuideGridRows* rows() { return &rows_; }
  const GuideGridRows& rowList() const { return rows_; }
  QString dayLabel() const { return dayLabel_; }
  QStringList tickLabels() const { return tickLabels_; }
  bool showsToday() const;
  double nowPosition() const;

  // The day and the time in UTC, which compare with the programmes' times without a conversion.
  const QDateTime& dayUtc() const { return dayUtc_; }
  QDateTime nowUtc() const;
  // The programmes of a guide channel on the day shown, by start; none when it has none. While
  // another day or filter loads they stay those shown before.
  const QList<EpgProgramme>& programmesOf(const QString& guideId) const;
  // Whether `programme` is the selected one.
  bool isSelected(const EpgProgramme& programme) const;

  // Where the strip is scrolled to show the container clock's current time with the lead before
  // it, clamped to [0, maxOffset].
  Q_INVOKABLE double nowOffset(double maxOffset) const;
  // Selects a tapped programme; clearSelection selects none.
  Q_INVOKABLE void select(const zelvo::GuideProgramme& programme);
  Q_INVOKABLE void clearSelection();

 Q_SIGNALS:
  void dayChanged();
  void categoryIdsChanged();
  void wideChanged();
  void nowChanged();
  void selectionChanged();
  // Loading, the failure or whether there are programmes changed.
  void programmesChanged();
  // The programmes the rows show were replaced (programmesOf).
  void programmeMapChanged();
  void filterKeepsNoChannelChanged();
  void categoriesChanged();
  void dayLabelChanged();
  void tickLabelsChanged();
  void nowLineChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  // Takes the programmes of the current day and filter.
  void follow();
  // Holds the programmes of the days next to the one shown, or lets them go.
  void readNeighbours();
  void showRows();
  void showProgrammes();
  void showCategories();
  void showDayLabel();

  Providers* providers_ = nullptr;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<const LiveChannels> channels_;
  std::shared_ptr<const AccountQuery<QList<MediaCategory>, QList<LiveCategory>>> categoryQuery_;
  std::shared_ptr<const DayProgrammes> programmes_;
  QMetaObject::Connection programmesWatch_;
  // The day before and the day after, read ahead while the day shown has its programmes.
  std::array<std::shared_ptr<const DayProgrammes>, 2> neighbours_;
  QDateTime day_;
  QDateTime dayUtc_;
  QStringList categoryIds_;
  QString filterText_;
  GuideMetrics metrics_;
  QDateTime now_;
  QDateTime nowUtc_;
  QString selectedChannelId_;
  QDateTime selectedStart_;
  QDateTime selectedStartUtc_;
  GuideProgrammeMap map_;
  bool mapHasProgrammes_ = false;
  QList<LiveCategory> categories_;
  GuideGridRows rows_;
  bool filterKeepsNoChannel_ = false;
  QString dayLabel_;
  QStringList tickLabels_;
};

}  // namespace zelvo

/*
 * Turns a channel, its guide and schedule rows into localized texts and flags that QML can show
 * without further logic. Both functions depend on their arguments alone, so a new time or language
 * needs a new call.
 */
#include "features/common/live/live_guide_face.h"

#include <chrono>

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

LiveGuideFace liveGuideFace(const AppLocalizations& l10n, const Channel& channel,
                            const std::optional<NowNext>& guide, const QDateTime& now) {
  LiveGuideFace face{.channelId = channel.id,
                     .channelName = channel.name,
                     .number = channel.number ? QString::number(*channel.number) : QString(),
                     .logo = channel.logo.value_or(QString()),
                     .spokenLabel = channel.name + u", ",
                     .title = l10n.noGuideData()};
  // The conditional makes a temporary copy here, which the const reference keeps alive to the end
  // of the function.
  const std::optional<EpgProgramme>& current = guide ? guide->now : std::nullopt;
  // The next programme is left out as well when there is no current one, so `hasNext` implies
  // `hasNow`.
  if (!current) {
    return face;
  }
  face.artwork = current->image.value_or(QString());
  // "One, " and "News" give "One, News"; without a programme the label keeps its trailing ", ".
  face.spokenLabel += current->title;
  face.title = current->title;
  face.hasNow = true;
  face.nowStart = Fmt::clock(current->start);
  face.nowStop = Fmt::clock(current->stop);
  face.nowLabel = l10n.nowRange(Fmt::range(current->start, current->stop));
  face.nowTitle = current->title;
  face.progress = guide->progressAt(now);
  if (const std::optional<EpgProgramme>& next = guide->next) {
    face.hasNext = true;
    face.nextLabel = l10n.nextAt(Fmt::clock(next->start));
    face.nextTitle = next->title;
    // From 20:00 to 21:30 this passes 5,400,000 milliseconds.
    face.nextRuntime =
        Fmt::runtime(l10n, std::chrono::milliseconds(next->start.msecsTo(next->stop)));
  }
  return face;
}

ScheduleRowFace scheduleRowFace(const AppLocalizations& l10n, const ScheduleRow& row) {
  QString label;
  switch (row.mark) {
    case ScheduleMark::ended:
      label = l10n.ended();
      break;
    case ScheduleMark::now:
      label = l10n.now();
      break;
    case ScheduleMark::next:
      label = l10n.next();
      break;
    case ScheduleMark::later:
      label = l10n.later();
      break;
  }
  // Rows marked `next` or `later` leave both flags false and differ by their label alone.
  return {.range = Fmt::range(row.programme.start, row.programme.stop),
          .title = row.programme.title,
          .label = std::move(label),
          .ended = row.mark == ScheduleMark::ended,
          .onAir = row.mark == ScheduleMark::now};
}

}  // namespace zelvo

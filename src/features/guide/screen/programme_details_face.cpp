#include "features/guide/screen/programme_details_face.h"

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QString kSeparator = u" · "_s;

// The text, or the empty text without one.
QString filled(const std::optional<QString>& text) {
  return text.value_or(QString());
}

}  // namespace

ProgrammeDetailsFace programmeDetailsFace(const AppLocalizations& l10n, const Channel& channel,
                                          const EpgProgramme& programme, const QDateTime& now) {
  const bool started = programme.start <= now;
  const bool onAir = started && programme.stop > now;
  const QString sheetLine =
      zvIsolated(channel.name) + kSeparator + Fmt::range(programme.start, programme.stop);
  ProgrammeDetailsFace face{
      .channelId = channel.id,
      .channelName = channel.name,
      .artwork = filled(programme.image),
      .title = programme.title,
      .description = filled(programme.description),
      .panelLine = sheetLine,
      .sheetLine = sheetLine,
      .sheetText = filled(programme.category).isEmpty() ? filled(programme.description)
                                                        : filled(programme.category),
      .onAir = onAir,
      .watchEnabled = started,
  };
  if (onAir) {
    // Whole seconds on both sides, as the clock and the guide count them.
    const qint64 length = programme.start.secsTo(programme.stop);
    face.fraction = length > 0 ? double(programme.start.secsTo(now)) / double(length) : 0;
    face.minutesLeft = static_cast<int>(now.secsTo(programme.stop) / 60);
    face.panelLine += kSeparator + l10n.minutesLeft(face.minutesLeft);
  }
  return face;
}

}  // namespace zelvo

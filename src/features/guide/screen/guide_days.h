#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QList>
#include <QString>

namespace zelvo {

class AppLocalizations;

// One day the guide offers to show, as the header's chips, the day strip's cards and the date
// sheet's options write it. Days are counted on the calendar from today (guideDayAfter), never in
// 24-hour steps, so a day across a clock change (23 or 25 hours long) is still one date.
struct GuideDay {
  Q_GADGET
  QML_VALUE_TYPE(guideDay)
  Q_PROPERTY(QDateTime day MEMBER day CONSTANT)
  Q_PROPERTY(QString label MEMBER label CONSTANT)
  Q_PROPERTY(QString number MEMBER number CONSTANT)
  Q_PROPERTY(bool selected MEMBER selected CONSTANT)

 public:
  // The day's local midnight.
  QDateTime day;
  QString label;
  // The day of the month in Western digits (the strip's cards).
  QString number;
  // The day shown.
  bool selected = false;

  friend bool operator==(const GuideDay&, const GuideDay&) = default;
};

// The wide header's five chips, yesterday to three days ahead of `today`: "Yesterday", "Today",
// "Tomorrow", then "EEE d" in the interface language.
QList<GuideDay> guideDayChips(const AppLocalizations& l10n, const QDateTime& today,
                              const QDateTime& shown);

// The narrow day strip's seven cards, two days back to four ahead: "Today" for today, else the
// weekday ("EEE", upper-cased where the type set upper-cases overlines), and the day's number.
QList<GuideDay> guideDayCards(const AppLocalizations& l10n, const QDateTime& today,
                              const QDateTime& shown);

// The date sheet's nine options, two days back to six ahead: "Yesterday", "Today", "Tomorrow",
// else "EEEE d MMM".
QList<GuideDay> guideDateOptions(const AppLocalizations& l10n, const QDateTime& today,
                                 const QDateTime& shown);

}  // namespace zelvo

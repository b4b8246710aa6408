/*
 * Supplies the design page with lists of plain maps built from constant rows. The swatch getters
 * share one helper and the specimen getters another, so both grids and both scripts reach QML with
 * the same keys. Colours and text styles are read from the design tokens and typography sets and
 * follow them, whereas the names, notes, spacing, radii and motion figures are written out here
 * and must be changed by hand. The remaining methods pass their arguments on to the functions of
 * foundations_text.
 */
#include "features/dev/dev_foundations.h"

#include <QColor>
#include <QRectF>
#include <QVariantMap>
#include <array>
#include <optional>

#include "features/dev/foundations_text.h"
#include "shared/design/design_tokens.h"
#include "shared/design/typography.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct Swatch {
  QString name;
  QRgb colour;
  QString note;
};

QVariantList swatchList(std::initializer_list<Swatch> swatches) {
  QVariantList list;
  for (const Swatch& swatch : swatches) {
    // QML reads these keys by name, so renaming one here means renaming it there; note `color` for
    // the field `colour`.
    list.append(QVariantMap{{u"name"_s, swatch.name},
                            {u"color"_s, QColor::fromRgba(swatch.colour)},
                            {u"code"_s, swatchCode(swatch.colour)},
                            {u"note"_s, swatch.note}});
  }
  return list;
}

// One specimen row: its label, the style it reports and its sample.
struct Specimen {
  QString label;
  // A pointer to member names a style without choosing a set, so the same kind of row can be read
  // against the Latin or the Arabic typography.
  ZvTextStyle ZvTypography::*style;
  QString sample;
};

// The first row's sample is drawn smaller than the style it reports; the overline's goes through
// the set's overline rule.
QVariantList specList(const ZvTypography& set, const std::array<Specimen, 10>& rows) {
  QVariantList list;
  for (const Specimen& row : rows) {
    const ZvTextStyle& style = set.*row.style;
    // The special rows are known by their style, not by label or position: labels differ between
    // the scripts, while `display` and `overline` are the same members in both. A second row with
    // `display` would also be drawn at 30.
    const bool hero = row.style == &ZvTypography::display;
    const bool overline = row.style == &ZvTypography::overline;
    list.append(
        QVariantMap{{u"label"_s, specLabel(row.label, style)},
                    {u"sample"_s, overline ? set.overlineText(row.sample) : row.sample},
                    {u"sampleStyle"_s, QVariant::fromValue(hero ? style.withSize(30) : style)}});
  }
  return list;
}

}  // namespace

// The using directive stays inside the function, so short token names such as `background` do not
// spread over the file.
QVariantList DevFoundations::inkSwatches() const {
  using namespace tokens;
  return swatchList({{u"Ink 0"_s, surfaceDim, u"Canvas, rail"_s},
                     {u"Ink 1"_s, background, u"App background"_s},
                     {u"Ink 2"_s, surfaceContainerLow, u"Surface"_s},
                     {u"Ink 3"_s, surfaceContainer, u"Raised, inputs"_s},
                     {u"Ink 4"_s, surfaceContainerHigh, u"Tonal controls"_s},
                     {u"Ink 5"_s, surfaceContainerHighest, u"Pressed, selected"_s},
                     {u"Text 3"_s, textMuted, u"Tertiary text"_s},
                     {u"Text 2"_s, textSecondary, u"Secondary text"_s},
                     {u"Text 1"_s, textPrimary, u"Primary text"_s}});
}

QVariantList DevFoundations::signalSwatches() const {
  using namespace tokens;
  // The left column is the name shown on the page and the middle one the token behind it; they
  // differ, so look a colour up by its token: "Halo" is `info`.
  return swatchList({{u"Ember"_s, accent, u"Action, live, focus"_s},
                     {u"Ember Hi"_s, accentLight, u"Hover, labels on dark"_s},
                     {u"Ember Ink"_s, onAccent, u"Text on ember"_s},
                     {u"Ember Soft"_s, primaryContainer, u"Active pills, chips"_s},
                     {u"Halo"_s, info, u"Quality, time, info"_s},
                     {u"Live Red"_s, liveBadge, u"LIVE badge only"_s},
                     {u"Success"_s, success, u"Connected, watched"_s},
                     {u"Caution"_s, warning, u"Locks, expiry"_s},
                     {u"Error"_s, error, u"Failures"_s}});
}

QVariantList DevFoundations::latinSpecs() const {
  // Of the three opening braces, the first opens std::array, the second its built-in array and the
  // third the first row.
  return specList(
      ZvTypography::en(),
      {{{u"Hero"_s, &ZvTypography::display, u"THE LAST MERIDIAN"_s},
        {u"Display"_s, &ZvTypography::headline, u"Choose an account"_s},
        {u"H1"_s, &ZvTypography::headlineSmall, u"Live TV"_s},
        {u"H2"_s, &ZvTypography::title, u"Continue watching"_s},
        {u"Title"_s, &ZvTypography::titleSmall, u"Coastal FC vs Northern United"_s},
        {u"Body"_s, &ZvTypography::body,
         u"When the last relay on a dying world goes silent, one engineer crosses the meridian."_s},
        {u"Small"_s, &ZvTypography::bodySmall, u"Drama · 2h 18m · 2026"_s},
        {u"Caption"_s, &ZvTypography::caption, u"Pulse Sports 1 · 20:30–22:30"_s},
        {u"Overline"_s, &ZvTypography::overline, u"Featured series"_s},
        {u"Time"_s, &ZvTypography::numeric, u"20:30 · 1:12:44 · CH 104"_s}}});
}

// Times keep their left-to-right order inside the Arabic lines.
QVariantList DevFoundations::arabicSpecs() const {
  // U+2066 opens a left-to-right isolate and U+2069 closes it. Without the pair, the Arabic line's
  // direction could put the end of "20:30–22:30" before its start; without the closing mark,
  // whatever follows on the line would join the isolate.
  return specList(
      ZvTypography::ar(),
      {{{u"بطل"_s, &ZvTypography::display, u"خط الزوال الأخير"_s},
        {u"عرض"_s, &ZvTypography::headline, u"اختر حسابًا"_s},
        {u"عنوان 1"_s, &ZvTypography::headlineSmall, u"البث المباشر"_s},
        {u"عنوان 2"_s, &ZvTypography::title, u"متابعة المشاهدة"_s},
        {u"عنوان"_s, &ZvTypography::titleSmall, u"كوستال × نورثرن يونايتد"_s},
        {u"نص"_s, &ZvTypography::body,
         u"حين يصمت آخر مُرحِّل للإشارة على كوكب يحتضر، يعبر مهندس وحيد خط الزوال."_s},
        {u"صغير"_s, &ZvTypography::bodySmall, u"دراما · 2 س 18 د"_s},
        {u"تسمية"_s, &ZvTypography::caption, u"بلس الرياضية 1 · \u206620:30–22:30\u2069"_s},
        {u"عنوان علوي"_s, &ZvTypography::overline, u"مباشر الآن"_s},
        {u"وقت"_s, &ZvTypography::numeric, u"\u206620:30 · 1:12:44\u2069"_s}}});
}

QVariantList DevFoundations::spacing() const {
  // The size in the type must follow the rows: one row too many does not compile, but one too few
  // leaves an entry of 0 with an empty name on the page. The tables of radii and motion work the
  // same way.
  const std::array<std::pair<int, QString>, 9> rows{{{4, u"Icon-to-label"_s},
                                                     {8, u"Chip gaps"_s},
                                                     {12, u"Poster gaps"_s},
                                                     {16, u"Card padding"_s},
                                                     {20, u"Phone gutter"_s},
                                                     {24, u"Section inset"_s},
                                                     {32, u"Tablet gutter"_s},
                                                     {40, u"Block spacing"_s},
                                                     {56, u"Hero breathing room"_s}}};
  QVariantList list;
  for (const auto& [value, name] : rows) {
    list.append(QVariantMap{{u"value"_s, value}, {u"name"_s, name}});
  }
  return list;
}

QVariantList DevFoundations::radii() const {
  struct Radius {
    QString name;
    int radius;
    QString note;
  };
  const std::array<Radius, 6> rows{{{u"XS"_s, 6, u"Badges"_s},
                                    {u"SM"_s, 10, u"Logos, thumbs"_s},
                                    {u"MD"_s, 14, u"Posters, buttons"_s},
                                    {u"LG"_s, 20, u"Cards, groups"_s},
                                    {u"XL"_s, 28, u"Sheets, dialogs"_s},
                                    {u"Pill"_s, 999, u"Chips, search"_s}}};
  QVariantList list;
  for (const Radius& row : rows) {
    // Each arg() fills the lowest-numbered marker left, so "XS" and then 6 give "XS · 6". A name
    // must hold no marker such as "%2" itself, or the second call would fill that too.
    list.append(QVariantMap{{u"label"_s, u"%1 · %2"_s.arg(row.name).arg(row.radius)},
                            {u"radius"_s, row.radius},
                            {u"note"_s, row.note}});
  }
  return list;
}

QVariantList DevFoundations::motion() const {
  struct Token {
    QString name;
    int duration;
    QString description;
  };
  // Made once, on first use.
  static const std::array<Token, 7> tokens{
      {{u"Poster press / hover"_s, 140, u"Scale .97 on press, lift 4 + 1.03 on focus · ease-out"_s},
       {u"Hero transition"_s, 600,
        u"Titles cross-fade; the artwork pans and zooms slowly over 18 s"_s},
       {u"Page transition"_s, 300, u"Shared-axis: poster expands into the details backdrop"_s},
       {u"Bottom sheet"_s, 420, u"Rise 40 + fade, scrim blur 6"_s},
       {u"Favorite heart"_s, 900, u"Spring 1 → 1.35 → .9 → 1 with ember ring burst"_s},
       {u"Base"_s, 240, u"Default state change"_s},
       {u"Skeleton shimmer"_s, 1400, u"Shimmer sweep, then artwork fades in over it"_s}}};
  // Only the table is static; the list is built anew on each call.
  QVariantList list;
  for (const Token& token : tokens) {
    list.append(QVariantMap{{u"name"_s, token.name},
                            {u"duration"_s, u"%1 ms"_s.arg(token.duration)},
                            {u"description"_s, token.description}});
  }
  return list;
}

QString DevFoundations::iconCaption() const {
  // The qualifier selects the free function; the bare name would find this method and call itself
  // without end.
  return zelvo::iconCaption();
}

int DevFoundations::columns(qreal available, qreal minimumTile, qreal gap) const {
  return gridColumns(available, minimumTile, gap);
}

QString DevFoundations::sizeLine(qreal width, qreal height) const {
  return windowSizeLine(QSizeF(width, height));
}

QString DevFoundations::hingeLine(const QVariant& hinge, bool reduceMotion) const {
  // Only a valid variant that converts to a rectangle counts as a hinge. On anything else
  // toRectF() would return an empty rectangle at the origin, which would pass for a real hinge, so
  // nullopt is sent instead.
  const std::optional<QRectF> bounds =
      hinge.canConvert<QRectF>() && hinge.isValid() ? std::optional(hinge.toRectF()) : std::nullopt;
  return hingeMotionLine(bounds, reduceMotion);
}

}  // namespace zelvo

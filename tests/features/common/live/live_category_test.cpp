/*
 * Runs iconForCategory over English and Arabic names to pin down that its word groups are tried in
 * a fixed order, whatever the letter case, and that a name matching none gets the series icon.
 */
#include "features/common/live/live_category.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

// Failures name the icon.
inline void PrintTo(ZvIcons icon, std::ostream* out) {
  *out << icon_table::kIcons[static_cast<std::size_t>(icon)].name.data();
}

namespace {

TEST(IconForCategoryTest, TheFirstGroupWhoseWordTheNameContainsGivesTheIcon) {
  // Group order decides, not position in the name: World Sports gives trending although World
  // stands first. News and world words share globe but sit on either side of sport, so merging
  // them would break a row.
  const struct {
    QString name;
    ZvIcons icon;
  } cases[] = {
      {u"World Sports"_s, ZvIcons::trending},  // sport comes before world
      {u"SPORT HD"_s, ZvIcons::trending},
      {u"beIN Football"_s, ZvIcons::trending},
      {u"القنوات الرياضية"_s, ZvIcons::trending},
      {u"Sky News"_s, ZvIcons::globe},
      {u"أخبار العالم"_s, ZvIcons::globe},
      {u"News & Sport"_s, ZvIcons::globe},  // news comes before sport
      {u"Kids"_s, ZvIcons::sun},
      {u"Cartoon Network"_s, ZvIcons::sun},
      {u"قنوات أطفال"_s, ZvIcons::sun},
      {u"Music Radio"_s, ZvIcons::audio},
      {u"موسيقى"_s, ZvIcons::audio},
      {u"Documentaries"_s, ZvIcons::film},
      {u"CINEMA"_s, ZvIcons::film},
      {u"أفلام عربية"_s, ZvIcons::film},
      {u"International"_s, ZvIcons::globe},
      {u"قنوات دولية"_s, ZvIcons::globe},
      {u"General"_s, ZvIcons::series},
      {QString(), ZvIcons::series},
  };
  for (const auto& item : cases) {
    // PrintTo names the icons; the category name tells which row failed.
    EXPECT_EQ(iconForCategory(item.name), item.icon) << item.name.toStdString();
  }
}

}  // namespace
}  // namespace zelvo

#include "features/common/live/live_category.h"

#include <QStringView>
#include <array>
#include <span>

namespace zelvo {
namespace {

// Words of a group in lower case, matched anywhere in the lower-cased name; a few are stems
// ("رياض" for every form of sport, "موسيق" for music, "doc" for documentaries).
constexpr QStringView kNews[] = {u"news", u"أخبار", u"اخبار"};
constexpr QStringView kSport[] = {u"sport", u"رياض", u"football", u"soccer"};
constexpr QStringView kChildren[] = {u"kid", u"child", u"cartoon", u"أطفال", u"اطفال"};
constexpr QStringView kMusic[] = {u"music", u"موسيق", u"radio"};
constexpr QStringView kFilms[] = {u"movie", u"cinema", u"film", u"doc", u"أفلام", u"وثائق"};
constexpr QStringView kWorld[] = {u"world", u"international", u"دولي"};

struct KeywordGroup {
  std::span<const QStringView> keywords;
  ZvIcons icon;
};

// In the order they are tried.
constexpr std::array<KeywordGroup, 6> kGroups{{
    {kNews, ZvIcons::globe},
    {kSport, ZvIcons::trending},
    {kChildren, ZvIcons::sun},
    {kMusic, ZvIcons::audio},
    {kFilms, ZvIcons::film},
    {kWorld, ZvIcons::globe},
}};

}  // namespace

ZvIcons iconForCategory(const QString& name) {
  const QString folded = name.toLower();
  for (const KeywordGroup& group : kGroups) {
    for (QStringView keyword : group.keywords) {
      if (folded.contains(keyword)) {
        return group.icon;
      }
    }
  }
  return ZvIcons::series;
}

}  // namespace zelvo

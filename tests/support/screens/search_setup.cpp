#include "support/screens/search_setup.h"

#include <array>
#include <string>

#include "data/db/tables.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/screen_stage.h"
#include "support/screens/home_setup.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

struct Genre {
  ContentKind kind;
  const char* id;
  const char16_t* name;
  // The ids of its films or series, as an SQL list.
  const char* members;
};

const std::array kGenres{
    Genre{ContentKind::movie, "drama", u"Drama", "'m2', 'm12', 'm19', 'm20', 'm22'"},
    Genre{ContentKind::movie, "scifi", u"Sci-Fi", "'m7', 'm9', 'm18', 'm23'"},
    Genre{ContentKind::movie, "classics", u"Classics", "'m13', 'm14', 'm15'"},
    Genre{ContentKind::movie, "comedy", u"Comedy", "'m5', 'm24'"},
    Genre{ContentKind::series, "s-drama", u"Drama", "'s1', 's3', 's8'"},
    Genre{ContentKind::series, "s-crime", u"Crime", "'s4', 's12'"},
    Genre{ContentKind::series, "s-reality", u"Reality", "'s7'"},
};

}  // namespace

QVariantMap prepareSearch(ScreenStage& stage) {
  prepareHome(stage);
  writeRows(stage.providers(), [](db::Writer& writer) {
    qint64 sortIndex = 0;
    for (const Genre& genre : kGenres) {
      writer.insert<db::CategoriesTable>({.accountId = kPlayerAccount,
                                          .kind = genre.kind,
                                          .id = QString::fromLatin1(genre.id),
                                          .name = QString::fromUtf16(genre.name),
                                          .sortIndex = sortIndex++,
                                          .isAdult = false});
      const std::string table = genre.kind == ContentKind::movie ? "movies" : "series";
      writer.execute("UPDATE " + table + " SET category_id = ? WHERE account_id = ? AND id IN (" +
                         genre.members + ")",
                     {QString::fromLatin1(genre.id), kPlayerAccount});
    }
  });
  changeSettings(stage.providers(),
                 {.recentSearches = QStringList{u"dune"_s, u"news"_s, u"الهيبة"_s, u"kitchen"_s}});
  return {};
}

QVariantMap prepareSearchResults(ScreenStage& stage) {
  prepareSearch(stage);
  return {{u"initialQuery"_s, u"ar"_s}};
}

QVariantMap prepareSearchFiltered(ScreenStage& stage) {
  prepareSearch(stage);
  return {{u"initialQuery"_s, u"ar"_s}, {u"genre"_s, u"Drama"_s}};
}

QVariantMap prepareSearchNoMatches(ScreenStage& stage) {
  prepareSearch(stage);
  return {{u"initialQuery"_s, u"qwxz"_s}};
}

QVariantMap prepareSearchLongQuery(ScreenStage& stage) {
  prepareSearch(stage);
  return {{u"initialQuery"_s, u"qwxz "_s.repeated(1000)}};
}

}  // namespace zelvo::testing

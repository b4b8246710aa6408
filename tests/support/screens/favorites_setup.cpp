#include "support/screens/favorites_setup.h"

#include "data/db/tables.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/screen_stage.h"
#include "support/screens/home_setup.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

QVariantMap prepareFavorites(ScreenStage& stage) {
  prepareHome(stage);
  const QDateTime now = stage.time().clock().now();
  writeRows(stage.providers(), [now](db::Writer& writer) {
    qint64 position = 0;
    for (const QString& id : {u"s2"_s, u"s9"_s, u"s5"_s}) {
      writer.insert<db::FavoritesTable>({.accountId = kPlayerAccount,
                                         .kind = ContentKind::series,
                                         .itemId = id,
                                         .position = position++,
                                         .addedAt = now.addDays(-2)});
    }
  });
  return {};
}

QVariantMap prepareFavoriteMovies(ScreenStage& stage) {
  prepareFavorites(stage);
  return {{u"tab"_s, 1}};
}

QVariantMap prepareFavoriteSeries(ScreenStage& stage) {
  prepareFavorites(stage);
  return {{u"tab"_s, 2}};
}

QVariantMap prepareFavoritesEditing(ScreenStage& stage) {
  prepareFavorites(stage);
  return {{u"editing"_s, true}};
}

}  // namespace zelvo::testing

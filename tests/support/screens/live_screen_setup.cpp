/*
 * Writes a full live TV catalogue for one playlist account and prepares stages over it. Constant
 * tables describe categories, channels, favourites and watched channels; storeLiveCatalog turns
 * them into rows, with all times counted from the given `now`. The stage functions install fake
 * engines and the stage's own data first, then store the rows, and activate the account last. The
 * home's catalogue builds on storeLiveCatalog as well, so a change to these rows shows up there
 * too.
 */
#include "support/screens/live_screen_setup.h"

#include <QList>
#include <memory>
#include <optional>
#include <vector>

#include "core/providers/providers.h"
#include "data/db/tables.h"
#include "features/player/fake_player_engine.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// The id is what channels and the category lock refer to; the name is only shown. Categories are
// not adult unless they say so.
struct LiveCategoryData {
  QString id;
  QString name;
  bool adult = false;
};

// A missing number or category is stored as null, not as zero or an empty text. An empty programme
// list leaves the channel without any guide rows.
struct LiveChannelData {
  QString id;
  QString name;
  std::optional<qint64> number;
  std::optional<QString> categoryId;
  // What is on: the programme before, the one on air and the one after.
  QStringList programmes;
};

// The place in this list becomes the category's sort index, so moving a line reorders the screen.
const QList<LiveCategoryData> kLiveCategories{
    {u"news"_s, u"News"_s},
    {u"sports"_s, u"Sports"_s},
    {u"ar-news"_s, u"أخبار عربية"_s},
    {u"kids"_s, u"Kids"_s},
    {u"movies"_s, u"Movies & Cinema"_s},
    {u"music"_s, u"Music"_s},
    {u"ar-drama"_s, u"دراما ومسلسلات"_s},
    {u"adult"_s, u"After Dark"_s, true},
};

// Each list is shared by the channels of a genre. Storing rotates it by the channel's index, so
// neighbouring channels do not show the same title in the same slot.
const QStringList kNewsShows{u"World Tonight"_s, u"Evening News"_s, u"The Briefing"_s};
const QStringList kSportShows{u"Matchday Live"_s, u"Premier League: Arsenal v Chelsea"_s,
                              u"Goals Extra"_s};
const QStringList kArabicNews{u"نشرة الأخبار"_s, u"حديث الساعة"_s, u"ما وراء الخبر"_s};
const QStringList kKidsShows{u"Adventure Time"_s, u"The Amazing World of Gumball"_s, u"Bluey"_s};
const QStringList kLiveFilms{u"The Third Man"_s, u"Casablanca"_s, u"Lawrence of Arabia"_s};
const QStringList kMusicShows{u"Hits Non-Stop"_s, u"Berlin Philharmonic: Brahms"_s,
                              u"Top 20 Countdown"_s};
const QStringList kDramas{u"باب الحارة"_s, u"الهيبة"_s, u"Tash Ma Tash"_s};

// The index of a channel sets its sort order as well as the start, length and titles of its
// programmes. Inserting a line in the middle therefore shifts the guide of all channels after it;
// adding at the end leaves the others as they are.
QList<LiveChannelData> liveChannels() {
  return {
      {u"bbc-news"_s, u"BBC News"_s, 101, u"news"_s, kNewsShows},
      {u"sky-news"_s, u"Sky News"_s, 102, u"news"_s, kNewsShows},
      {u"cnn"_s, u"CNN International"_s, 103, u"news"_s, kNewsShows},
      {u"aje"_s, u"Al Jazeera English"_s, 104, u"news"_s, kNewsShows},
      {u"france24"_s, u"France 24"_s, 105, u"news"_s, kNewsShows},
      {u"dw"_s, u"DW English"_s, 106, u"news"_s, kNewsShows},
      {u"euronews"_s, u"Euronews"_s, 107, u"news"_s, kNewsShows},
      {u"bloomberg"_s, u"Bloomberg TV"_s, 108, u"news"_s, kNewsShows},
      {u"sky-main"_s, u"Sky Sports Main Event"_s, 201, u"sports"_s, kSportShows},
      {u"bein-1"_s, u"beIN Sports 1"_s, 202, u"sports"_s, kSportShows},
      {u"eurosport"_s, u"Eurosport 1"_s, 203, u"sports"_s, kSportShows},
      {u"tnt-1"_s, u"TNT Sports 1"_s, 204, u"sports"_s, kSportShows},
      {u"nba-tv"_s, u"NBA TV"_s, 205, u"sports"_s, kSportShows},
      {u"premier"_s, u"Premier Sports"_s, 206, u"sports"_s, kSportShows},
      {u"match-day"_s, u"Match Day Extra"_s, std::nullopt, u"sports"_s, kSportShows},
      {u"aljazeera"_s, u"الجزيرة"_s, 301, u"ar-news"_s, kArabicNews},
      {u"alarabiya"_s, u"العربية"_s, 302, u"ar-news"_s, kArabicNews},
      {u"skynews-ar"_s, u"سكاي نيوز عربية"_s, 303, u"ar-news"_s, kArabicNews},
      {u"alhadath"_s, u"الحدث"_s, 304, u"ar-news"_s, kArabicNews},
      {u"cartoon-network"_s, u"Cartoon Network"_s, 401, u"kids"_s, kKidsShows},
      {u"nick"_s, u"Nickelodeon"_s, 402, u"kids"_s, kKidsShows},
      {u"disney-jr"_s, u"Disney Junior"_s, 403, u"kids"_s, kKidsShows},
      {u"spacetoon"_s, u"سبيستون"_s, 404, u"kids"_s, kKidsShows},
      {u"baby-tv"_s, u"BabyTV"_s, 405, u"kids"_s, kKidsShows},
      {u"cinema-one"_s, u"Cinema One"_s, 501, u"movies"_s, kLiveFilms},
      {u"film4"_s, u"Film4"_s, 502, u"movies"_s, kLiveFilms},
      {u"tcm"_s, u"TCM Classics"_s, 503, u"movies"_s, kLiveFilms},
      {u"rotana-cinema"_s, u"روتانا سينما"_s, 504, u"movies"_s, kLiveFilms},
      {u"mtv-hits"_s, u"MTV Hits"_s, 601, u"music"_s, kMusicShows},
      {u"mezzo"_s, u"Mezzo"_s, 602, u"music"_s, kMusicShows},
      {u"rotana-music"_s, u"روتانا موسيقى"_s, 603, u"music"_s, kMusicShows},
      {u"vh1"_s, u"VH1 Classic"_s, 604, u"music"_s, kMusicShows},
      {u"mbc-drama"_s, u"MBC Drama"_s, 701, u"ar-drama"_s, kDramas},
      {u"rotana-drama"_s, u"روتانا دراما"_s, 702, u"ar-drama"_s, kDramas},
      {u"dubai-one"_s, u"Dubai One"_s, 703, u"ar-drama"_s, kDramas},
      {u"lbc"_s, u"LBC"_s, 704, u"ar-drama"_s, kDramas},
      {u"osn-yahala"_s, u"OSN يا هلا"_s, 705, u"ar-drama"_s, kDramas},
      {u"abu-dhabi"_s, u"أبوظبي"_s, 706, u"ar-drama"_s, kDramas},
      {u"local-info"_s, u"Local Info"_s, 801, std::nullopt, {}},
      {u"late-lounge"_s, u"Late Lounge"_s, 901, u"adult"_s, kLiveFilms},
  };
}

// These ids have to exist in liveChannels(), since nothing here checks them. The order becomes the
// position of each favourite.
const QStringList kFavorites{u"bbc-news"_s, u"bein-1"_s, u"aljazeera"_s, u"mtv-hits"_s,
                             u"late-lounge"_s};
// Most recent first.
const QStringList kWatched{u"aljazeera"_s, u"bbc-news"_s, u"cartoon-network"_s};

}  // namespace

// The account is added in a step of its own before the rows that carry its id. Everything else
// goes through a single writeRows call.
void storeLiveCatalog(Providers& providers, const QDateTime& now) {
  addPlaylistAccount(providers, kPlayerAccount, u"Home"_s);
  writeRows(providers, [now](db::Writer& writer) {
    for (qsizetype index = 0; index < kLiveCategories.size(); ++index) {
      const LiveCategoryData& category = kLiveCategories[index];
      writer.insert<db::CategoriesTable>({.accountId = kPlayerAccount,
                                          .kind = ContentKind::live,
                                          .id = category.id,
                                          .name = category.name,
                                          .sortIndex = index,
                                          .isAdult = category.adult});
    }
    const QList<LiveChannelData> channels = liveChannels();
    for (qsizetype index = 0; index < channels.size(); ++index) {
      const LiveChannelData& channel = channels[index];
      writer.insert<db::ChannelsTable>({.accountId = kPlayerAccount,
                                        .id = channel.id,
                                        .name = channel.name,
                                        .number = channel.number,
                                        .categoryId = channel.categoryId,
                                        .streamUrl = streamOf(channel.id),
                                        .sortIndex = index});
      // A channel without titles must stop here: the title lookup below takes a remainder by the
      // number of titles, which would divide by zero.
      if (channel.programmes.isEmpty()) {
        continue;
      }
      // The programme on air began 5 to 50 minutes ago and runs 30, 60 or 90 minutes.
      const QDateTime start = now.addSecs(-60 * (5 + (index * 7) % 46));
      // The length steps through 30, 60 and 90 minutes with the index, so channel 8, with 8 % 3 =
      // 2, gets 90.
      const qint64 length = 30 * 60 * (1 + index % 3);
      // The three slots touch, each starting where the last one stops. For channel 8 the start is
      // 5 + 56 % 46 = 15 minutes ago, so the slots run from 105 to 15 minutes ago, from then to 75
      // minutes ahead, and on to 165 minutes ahead.
      const QList<std::pair<QDateTime, QDateTime>> times{
          {start.addSecs(-length), start},
          {start, start.addSecs(length)},
          {start.addSecs(length), start.addSecs(2 * length)},
      };
      for (qsizetype slot = 0; slot < times.size(); ++slot) {
        // The channels are stored without a guide id of their own, so their programmes are keyed
        // by the channel id behind "stream:". Titles wrap around the list: channel 8 begins with
        // title 2, "Goals Extra", then takes titles 0 and 1.
        writer.insert<db::EpgProgrammesTable>(
            {.accountId = kPlayerAccount,
             .channelId = u"stream:"_s + channel.id,
             .start = times[slot].first,
             .stop = times[slot].second,
             .title = channel.programmes[(index + slot) % channel.programmes.size()]});
      }
    }
    // The kind decides what the item id means: here it is the id of a category, in the next row
    // the id of a single channel. The channel's own category, "sports", stays unlocked.
    writer.insert<db::ContentLocksTable>(
        {.accountId = kPlayerAccount, .kind = LockKind::liveCategory, .itemId = u"movies"_s});
    writer.insert<db::ContentLocksTable>(
        {.accountId = kPlayerAccount, .kind = LockKind::channel, .itemId = u"nba-tv"_s});
    // The added time rises with the position: the first favourite is ten days old, the fifth six
    // days old. Sorting by newest would therefore give the reverse of the stored order.
    for (qsizetype index = 0; index < kFavorites.size(); ++index) {
      writer.insert<db::FavoritesTable>({.accountId = kPlayerAccount,
                                         .kind = ContentKind::live,
                                         .itemId = kFavorites[index],
                                         .position = index,
                                         .addedAt = now.addDays(-10 + index)});
    }
    // Live entries have no position or duration and are never completed; only their time matters.
    // It goes back one hour per entry, which turns the list order into most recent first.
    for (qsizetype index = 0; index < kWatched.size(); ++index) {
      writer.insert<db::WatchProgressEntriesTable>({.accountId = kPlayerAccount,
                                                    .kind = ProgressKind::live,
                                                    .itemId = kWatched[index],
                                                    .positionMs = 0,
                                                    .durationMs = 0,
                                                    .completed = false,
                                                    .updatedAt = now.addSecs(-3600 * (index + 1))});
    }
  });
}

// Writes into whatever data the stage has at that moment, so a caller that wants separate data has
// to call giveStageItsOwnData before this. Activation follows the rows, so the account is already
// filled when it becomes active.
void installLiveCatalog(ScreenStage& stage) {
  storeLiveCatalog(stage.providers(), stage.time().clock().now());
  activateAccount(stage.providers(), kPlayerAccount);
}

// The order matters: engines are replaced before a screen can ask for one, and the stage gets its
// own data before the catalogue is written, or the rows would land elsewhere.
QVariantMap prepareLiveScreen(ScreenStage& stage) {
  FakeEngines::install(stage.providers());
  giveStageItsOwnData(stage);
  installLiveCatalog(stage);
  return {};
}

// Takes the same steps as prepareLiveScreen but adds the account row alone, under the same id and
// name. No sync is started here, so nothing fills the catalogue later.
QVariantMap prepareEmptyAccount(ScreenStage& stage) {
  FakeEngines::install(stage.providers());
  giveStageItsOwnData(stage);
  addPlaylistAccount(stage.providers(), kPlayerAccount, u"Home"_s);
  activateAccount(stage.providers(), kPlayerAccount);
  return {};
}

}  // namespace zelvo::testing

/*
 * Builds repeatable catalogue rows for the database benchmarks and measures time and memory around
 * them. Channels and programmes are made in two steps: plain source values first, then companions
 * that add the account, so one set of values can serve several accounts. Films, series and
 * categories are made as companions directly. Generators start from fixed seeds and are reduced
 * with a plain remainder, since the standard fixes the output of std::mt19937 but not that of its
 * distributions. Channels refer to categories by number, so the two builders have to agree on the
 * ids.
 */
#include "bench/catalog_data.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <array>
#include <stdexcept>

#include "data/db/tables.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::bench {
namespace {

// A size of /proc/self/status, such as "VmHWM:", in MiB.
double statusMegabytes(const QByteArray& field) {
  QFile status(u"/proc/self/status"_s);
  if (!status.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("/proc/self/status cannot be read");
  }
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) {
      // The kernel writes a line such as "VmRSS:   204800 kB": cutting off the field name and
      // trimming leaves "204800 kB", whose first part divided by 1024 gives 200 MiB.
      return line.mid(field.size()).trimmed().split(' ').front().toDouble() / 1024.0;
    }
  }
  throw std::runtime_error("/proc/self/status holds no " + field.toStdString());
}

// A sentence of `words` words from a small vocabulary, e.g. for a programme's description.
QString sentence(std::mt19937& random, int words) {
  static const QStringList vocabulary =
      u"the a new live final match season episode team city "
      "night story family world news report weather special "
      "guests music film drama comedy crime investigation "
      "journey history nature wildlife ocean mountain kitchen "
      "chef competition round championship league interview "
      "documentary politics election market"_s.split(u' ');
  QStringList picked;
  for (int word = 0; word < words; ++word) {
    picked.append(pick(random, vocabulary));
  }
  QString text = picked.join(u' ');
  // Needs at least one word, as an empty text has no first character; the callers ask for two or
  // more.
  text[0] = text[0].toUpper();
  return text + u'.';
}

}  // namespace

double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void ensureApplication() {
  // QCoreApplication keeps references to argc and argv for its whole life, so they are static like
  // the application itself. The first call builds it and later calls do nothing.
  static int argc = 1;
  static char name[] = "database_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication application(argc, argv);
}

double peakResidentMegabytes() {
  return statusMegabytes("VmHWM:");
}

double residentMegabytes() {
  return statusMegabytes("VmRSS:");
}

void resetPeakResidentMemory() {
  QFile refs(u"/proc/self/clear_refs"_s);
  // Writing 5 makes the kernel bring VmHWM down to the present VmRSS, which
  // peakResidentMegabytes() then reads as its new starting point.
  if (!refs.open(QIODevice::WriteOnly) || refs.write("5") != 1) {
    throw std::runtime_error("/proc/self/clear_refs cannot be written");
  }
}

// 400 categories of 500 channels with Xtream-like names, logos, stream addresses and guide ids.
std::vector<ChannelSource> makeChannels() {
  // Each draw moves the generator on, so adding, removing or reordering one changes the values of
  // the channels that follow.
  std::mt19937 random(20240101);
  const std::array<QString, 8> prefixes = {u"UK"_s, u"US"_s, u"DE"_s, u"FR"_s,
                                           u"AR"_s, u"TR"_s, u"IT"_s, u"ES"_s};
  const std::array<QString, 10> names = {u"BBC One"_s,
                                         u"Sky Sports Main Event"_s,
                                         u"CNN International"_s,
                                         u"Das Erste"_s,
                                         u"TF1"_s,
                                         u"الجزيرة"_s,
                                         u"TRT 1"_s,
                                         u"Rai 1"_s,
                                         u"La 1"_s,
                                         u"beIN Sports 2"_s};
  const std::array<QString, 5> qualities = {u"HD"_s, u"FHD"_s, u"SD"_s, u"4K"_s, u"HEVC"_s};
  std::vector<ChannelSource> channels;
  channels.reserve(kChannelCount);
  for (int index = 0; index < kChannelCount; ++index) {
    const QString id = QString::number(100'000 + index);
    // Drawn ahead of the row because both the display name and the guide id are built from it.
    const QString name = pick(random, names);
    // Categories fill up in order: indexes 0 to 499 get "1", 500 starts "2" and 199,999 falls in
    // "400". About one channel in five has no logo, one in three no guide id, and one in four
    // offers 1 to 14 days of catch-up. "BBC One" at index 100 gets the guide id "bbcone.3.uk",
    // since 100 % 97 is 3; ten names and 97 numbers make at most 970 different ids, so many
    // channels share one.
    channels.push_back({
        .id = id,
        .name = pick(random, prefixes) + u": "_s + name + u' ' + pick(random, qualities),
        .number = index + 1,
        .logo = random() % 5 == 0 ? std::nullopt
                                  : std::optional(u"http://logos.example-panel.net:8080/images/"_s +
                                                  id + u".png"_s),
        .categoryId = QString::number(index / kChannelsPerCategory + 1),
        .epgId = random() % 3 == 0 ? std::nullopt
                                   : std::optional(name.toLower().remove(u' ') + u'.' +
                                                   QString::number(index % 97) + u".uk"_s),
        .streamUrl = u"http://line.example-panel.net:8080/live/u8f2k1/p93hd0/"_s + id + u".ts"_s,
        .catchupDays = random() % 4 == 0 ? qint64(random() % 14 + 1) : 0,
        .sortIndex = index,
        .addedAt = QDateTime::fromSecsSinceEpoch(1'600'000'000 + random() % 100'000'000, Qt::UTC),
    });
  }
  return channels;
}

QList<ChannelsCompanion> channelCompanions(const QString& account,
                                           const std::vector<ChannelSource>& channels) {
  // Rows keep the order of `channels`. The account is the only value added, and headers stay empty
  // for each row.
  QList<ChannelsCompanion> companions;
  companions.reserve(qsizetype(channels.size()));
  for (const ChannelSource& channel : channels) {
    companions.append({.accountId = account,
                       .id = channel.id,
                       .name = channel.name,
                       .number = channel.number,
                       .logo = channel.logo,
                       .categoryId = channel.categoryId,
                       .epgId = channel.epgId,
                       .streamUrl = channel.streamUrl,
                       .headers = std::nullopt,
                       .catchupDays = channel.catchupDays,
                       .sortIndex = channel.sortIndex,
                       .addedAt = channel.addedAt});
  }
  return companions;
}

// 2,500 guide channels of 200 programmes each: titles and descriptions of the lengths guides
// send, drawn from pools as real guides repeat them.
std::vector<ProgrammeSource> makeProgrammes() {
  std::mt19937 random(7);
  std::vector<QString> titles;
  std::vector<QString> descriptions;
  for (int index = 0; index < 3'000; ++index) {
    // Titles are 2 to 7 words long and lose the full stop that sentence() adds. Descriptions join
    // a sentence of 12 to 31 words with one of 8 to 27. With 3,000 entries for 500,000 programmes,
    // a title comes back about 167 times on average.
    titles.push_back(sentence(random, 2 + int(random() % 6)).chopped(1));
    descriptions.push_back(sentence(random, 12 + int(random() % 20)) + u' ' +
                           sentence(random, 8 + int(random() % 20)));
  }
  const std::array<QString, 8> categories = {u"News"_s,   u"Sports"_s,       u"Movie"_s,
                                             u"Series"_s, u"Kids"_s,         u"Documentary"_s,
                                             u"Music"_s,  u"Entertainment"_s};
  const qint64 firstStart = 1'718'000'000;
  std::vector<ProgrammeSource> programmes;
  programmes.reserve(kProgrammeCount);
  for (int channel = 0; channel < kGuideChannelCount; ++channel) {
    const QString channelId = u"channel"_s + QString::number(channel) + u".uk"_s;
    // Each channel's schedule starts at the same moment, then drifts apart from the others as the
    // lengths differ.
    qint64 start = firstStart;
    for (int slot = 0; slot < kProgrammesPerChannel; ++slot) {
      // Lengths are whole quarter hours from 15 minutes to 2 hours: a remainder of 3 gives 900 ×
      // 4, or 3,600 seconds. At an average of 4,050 seconds, 200 programmes cover a little over
      // nine days.
      const qint64 stop = start + 900 * (1 + qint64(random() % 8));
      // A title is set on each programme; about one in ten lacks a description, one in four a
      // category and two in three an image.
      programmes.push_back({
          .channelId = channelId,
          .start = QDateTime::fromSecsSinceEpoch(start, Qt::UTC),
          .stop = QDateTime::fromSecsSinceEpoch(stop, Qt::UTC),
          .title = pick(random, titles),
          .description =
              random() % 10 == 0 ? std::nullopt : std::optional(pick(random, descriptions)),
          .category = random() % 4 == 0 ? std::nullopt : std::optional(pick(random, categories)),
          .image = random() % 3 != 0
                       ? std::nullopt
                       : std::optional(u"https://img.example-guide.net/p/"_s +
                                       QString::number(random() % 900'000) + u".jpg"_s),
      });
      // The next programme begins exactly where this one stops, so a channel has neither gaps nor
      // overlaps.
      start = stop;
    }
  }
  return programmes;
}

QList<EpgProgrammesCompanion> programmeCompanions(const QString& account,
                                                  const std::vector<ProgrammeSource>& programmes) {
  QList<EpgProgrammesCompanion> companions;
  companions.reserve(qsizetype(programmes.size()));
  for (const ProgrammeSource& programme : programmes) {
    companions.append({.accountId = account,
                       .channelId = programme.channelId,
                       .start = programme.start,
                       .stop = programme.stop,
                       .title = programme.title,
                       .description = programme.description,
                       .category = programme.category,
                       .image = programme.image});
  }
  return companions;
}

QList<CategoriesCompanion> categoryCompanions(const QString& account) {
  QList<CategoriesCompanion> categories;
  // Counts from 1 to match the categoryId that makeChannels() writes; starting from 0 would leave
  // category "400" without a row.
  for (int index = 1; index <= kCategoryCount; ++index) {
    categories.append({.accountId = account,
                       .kind = ContentKind::live,
                       .id = QString::number(index),
                       .name = u"UK | Entertainment "_s + QString::number(index),
                       .sortIndex = index});
  }
  return categories;
}

void writeCatalog(db::Writer& writer, const QString& account,
                  const QList<ChannelsCompanion>& channels) {
  // Goes from the account to its categories to the channels, so that no row is written before
  // those it names. The channels are stored as given, so they must have been built for this same
  // account.
  writer.insert<db::AccountsTable>({.id = account,
                                    .name = account,
                                    .kind = AccountKind::xtream,
                                    .createdAt = QDateTime::fromSecsSinceEpoch(0)});
  writer.insertAll<db::CategoriesTable>(categoryCompanions(account));
  writer.insertAll<db::ChannelsTable>(channels);
}

QByteArray syntheticPlaylist(int entries, const std::string& guideAddress) {
  std::mt19937 random(20240101);
  // Hides the shared pick() inside this function and returns a copy of the element.
  const auto pick = [&random](const auto& list) { return list[random() % list.size()]; };
  const std::array<std::string, 6> countries = {"UK", "US", "DE", "FR", "AR", "TR"};
  const std::array<std::string, 6> words = {
      "World", "Sport", "Città",
      "News",  "Film",  "\xD8\xA7\xD9\x84\xD8\xAC\xD8\xB2\xD9\x8A\xD8\xB1\xD8\xA9"};
  std::string out = "#EXTM3U url-tvg=\"" + guideAddress + "\"\n";
  // Room for about 260 bytes an entry, so the text is not moved again and again as it grows.
  out.reserve(std::size_t(entries) * 260);
  for (int i = 0; i < entries; ++i) {
    const std::string id = std::to_string(1000 + i);
    const std::string country = pick(countries);
    const std::string name = country + " - " + pick(words) + ' ' + pick(words);
    const std::string logo = " tvg-logo=\"http://cdn.example.net/logos/" + id + ".png\"";
    // Entries 0, 40, 80 and so on get a player option line, placed ahead of the #EXTINF line it
    // belongs to.
    if (i % 40 == 0) {
      out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11; Linux x86_64)\n";
    }
    // Live channels, films and series each come up about a third of the time. Only live entries
    // have a filled tvg-id; the other two carry an empty one, and series leave out tvg-name.
    switch (random() % 3) {
      case 0:
        out += "#EXTINF:-1 tvg-id=\"" + id + ".tv\" tvg-name=\"" + name + "\"" + logo +
               " group-title=\"" + country + " | Live\"," + name +
               "\nhttp://line.example.com:8080/live/user/pass/" + id + ".ts\n";
        break;
      case 1:
        // The year runs from 2010 to 2024 with the index, and appears in both tvg-name and the
        // title: entry 31 gets "(2011)".
        out += "#EXTINF:-1 tvg-id=\"\" tvg-name=\"" + name + " (20" + std::to_string(10 + i % 15) +
               ")\"" + logo + " group-title=\"VOD | " + country + "\"," + name + " (20" +
               std::to_string(10 + i % 15) + ")\nhttp://line.example.com:8080/movie/user/pass/" +
               id + ".mkv\n";
        break;
      default:
        // Season and episode also follow the index: for entry 30, 30 % 9 is 3 and 30 % 24 is 6,
        // which gives "S04 E7".
        out += "#EXTINF:-1 tvg-id=\"\"" + logo + " group-title=\"Series | " + country + "\"," +
               name + " S0" + std::to_string(1 + i % 9) + " E" + std::to_string(1 + i % 24) +
               "\nhttp://line.example.com:8080/series/user/pass/" + id + ".mp4\n";
    }
  }
  return QByteArray(out.data(), qsizetype(out.size()));
}

QList<MoviesCompanion> movieCompanions(const QString& account) {
  std::mt19937 random(7);
  // Dates are counted back from the present, up to 400 days, so films stay recent whenever the
  // benchmark runs; the distances repeat between runs while the dates follow the clock.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QList<MoviesCompanion> rows;
  rows.reserve(kMovieCount);
  for (int i = 0; i < kMovieCount; ++i) {
    // Each seventh film, starting with the first, has no rating; the others get 0.0 to 9.9. Film
    // 275 is from 2000, as 275 % 75 is 50, and sits in "mc75". Each of the 200 categories holds
    // 500 films.
    rows.append(
        {.accountId = account,
         .id = u"m%1"_s.arg(i),
         .name = u"Film %1"_s.arg(i),
         .rating = i % 7 == 0 ? std::nullopt : std::optional<double>(double(random() % 100) / 10),
         .year = qint64(1950 + i % 75),
         .addedAt = now.addSecs(-qint64(random() % (400 * 86400))),
         .categoryId = u"mc%1"_s.arg(i % 200),
         .sortIndex = i});
  }
  return rows;
}

QList<SeriesTableCompanion> seriesCompanions(const QString& account) {
  std::mt19937 random(11);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QList<SeriesTableCompanion> rows;
  rows.reserve(kSeriesCount);
  for (int i = 0; i < kSeriesCount; ++i) {
    // Each third series has a backdrop and each fifth has no rating, so "Series 15" has the first
    // and lacks the second. The 100 categories hold 200 series each.
    rows.append(
        {.accountId = account,
         .id = u"s%1"_s.arg(i),
         .name = u"Series %1"_s.arg(i),
         .backdrop = i % 3 == 0 ? std::optional<QString>(u"assets/none.jpg"_s) : std::nullopt,
         .rating = i % 5 == 0 ? std::nullopt : std::optional<double>(double(random() % 100) / 10),
         .genre = u"Drama"_s,
         .updatedAt = now.addSecs(-qint64(random() % (400 * 86400))),
         .categoryId = u"sc%1"_s.arg(i % 100),
         .sortIndex = i});
  }
  return rows;
}

}  // namespace zelvo::bench

#include "data/sources/m3u/m3u_catalog.h"

#include <QFile>
#include <QFuture>
#include <QHash>
#include <QHashSeed>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "core/text/white_space.h"
#include "data/core/fitting_int.h"
#include "data/core/ids.h"
#include "data/core/stable_id_hash.h"
#include "data/sources/m3u/ascii_text.h"
#include "data/sources/m3u/m3u_entry_fields.h"
#include "data/sources/m3u/m3u_entry_patterns.h"
#include "data/sources/m3u/m3u_scanner.h"
#include "data/sources/m3u/text_interner.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array<std::string_view, 12> kVideoExtensions{
    "mp4", "mkv", "avi", "mov", "m4v", "webm", "wmv", "mpg", "mpeg", "divx", "flv", "3gp"};

// A playlist is read in stretches of about this size, each split into parts that are read on
// worker threads at once and then merged in order.
constexpr qsizetype kStretchBytes = qsizetype(2) << 20;
constexpr qsizetype kMinPartBytes = qsizetype(256) << 10;

enum class EntryKind { live, movie, episode };

Utf8Text prefixed(char16_t prefix, QStringView text) {
  QString joined;
  joined.reserve(text.size() + 1);
  joined.append(QChar(prefix)).append(text);
  return joined;
}

bool isVideoExtension(const Utf8Text& extension) {
  return std::find(kVideoExtensions.begin(), kVideoExtensions.end(), extension.utf8()) !=
         kVideoExtensions.end();
}

// A quick seeded hash for the table of used ids: ids are short, and the seed keeps crafted
// playlists from piling ids into one run of slots.
size_t idHash(std::string_view id, std::uint64_t seed) {
  std::uint64_t hash = seed;
  for (const char c : id) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x9E3779B97F4A7C15ULL;
    hash ^= hash >> 29;
  }
  return size_t(hash ^ (hash >> 32));
}

StableIdHash& addOrNull(StableIdHash& hash, const std::optional<QString>& text) {
  return text ? hash.add(*text) : hash.add(u"null");
}

std::uint64_t categoryHash(ContentKind kind, const QString& group) {
  StableIdHash hash;
  hash.add(QStringView(EnumNames<ContentKind>::values[size_t(kind)])).add(u'|').add(group);
  return hash.value();
}

// What one entry gives before the parts that depend on the entries before it are settled: its
// unique id, the shared ids of its category and series, and its position.
struct PendingEntry {
  EntryKind kind;
  size_t idHash;
  std::optional<QString> group;
  std::uint64_t categoryHash = 0;  // of its own category, or of its series' category
  std::uint64_t seriesHash = 0;    // episodes only
  QStringView seriesName;          // episodes only: a view into `title` or `group`
  QString title;                   // episodes only: keeps the text that `seriesName` views
};

// The entries of one part of a playlist, in order, with their records.
struct PlaylistPart {
  QByteArrayView text;
  std::optional<QString> group;  // the #EXTGRP group in force where the part starts
  bool resumes = false;          // false for the part that starts the playlist
  std::vector<PendingEntry> entries;
  std::vector<CatalogChannel> channels;
  std::vector<CatalogMovie> movies;
  std::vector<CatalogEpisode> episodes;
  QList<QString> epgUrls;
  bool sawContent = false;
  std::exception_ptr failure;

  // Empties the part for another stretch; its lists keep their room.
  void clear() {
    text = {};
    group.reset();
    resumes = false;
    entries.clear();
    channels.clear();
    movies.clear();
    episodes.clear();
    epgUrls.clear();
    sawContent = false;
    failure = nullptr;
  }
};

// Turns entries into records and pending entries, independently of every other entry.
class EntryReader {
 public:
  EntryReader(PlaylistPart& part, std::uint64_t idSeed) : part_(part), idSeed_(idSeed) {}

  template <typename Entry>
  void add(const Entry& entry) {
    const QStringView path = m3uPathOf(entry.url());
    const std::optional<XtreamPathMatch> xtream = matchXtreamPath(path);
    const Utf8Text extension = extensionOf(path, xtream);
    std::optional<EpisodeMatch> episode;
    switch (kindOf(entry, xtream, extension, episode)) {
      case EntryKind::live:
        addChannel(entry, xtream);
        return;
      case EntryKind::movie:
        addMovie(entry, xtream, extension);
        return;
      case EntryKind::episode:
        addEpisode(entry, xtream, extension, episode);
        return;
    }
  }

 private:
  // Fills `episode` whenever the rules look at the title.
  template <typename Entry>
  static EntryKind kindOf(const Entry& entry, const std::optional<XtreamPathMatch>& xtream,
                          const Utf8Text& extension, std::optional<EpisodeMatch>& episode) {
    const QStringView pathKind = xtream ? xtream->kind : QStringView();
    const M3uTypeHint type = entry.type();
    if (pathKind == u"series" || type == M3uTypeHint::series) {
      episode = matchEpisode(entry.title());
      return EntryKind::episode;
    }
    const auto episodeOrMovie = [&] {
      episode = matchEpisode(entry.title());
      return episode ? EntryKind::episode : EntryKind::movie;
    };
    if (pathKind == u"movie" || type == M3uTypeHint::movie || type == M3uTypeHint::vod) {
      return episodeOrMovie();
    }
    if (pathKind == u"live" || type == M3uTypeHint::live || extension.isNull()) {
      return EntryKind::live;
    }
    return isVideoExtension(extension) ? episodeOrMovie() : EntryKind::live;
  }

  template <typename Entry>
  void addChannel(const Entry& entry, const std::optional<XtreamPathMatch>& xtream) {
    const std::optional<QString> tvgId = entry.tvgId();
    Utf8Text id;
    if (xtream) {
      id = prefixed(u'l', xtream->streamId);
    } else {
      StableIdHash hash;
      hash.add(u"live|").add(entry.title()).add(u'|');
      addOrNull(hash, entry.group()).add(u'|');
      addOrNull(hash, tvgId);
      id = StableIdHash::idOf(hash.value());
    }
    Utf8Text epgId;
    if (tvgId) {
      const QString lowered = trimmed(*tvgId).toLower();
      if (!lowered.isEmpty()) {
        epgId = lowered;
      }
    }
    pend(EntryKind::live, id, entry.group(), ContentKind::live);
    part_.channels.push_back({.id = std::move(id),
                              .name = entry.title(),
                              .number = entry.number(),
                              .logo = entry.logo(),
                              .categoryId = {},
                              .epgId = std::move(epgId),
                              .streamUrl = entry.url(),
                              .headers = entry.headers(),
                              .catchupDays = fittingInt(entry.catchupDays()).value_or(0),
                              .sortIndex = 0,
                              .addedAt = std::nullopt});
  }

  template <typename Entry>
  void addMovie(const Entry& entry, const std::optional<XtreamPathMatch>& xtream,
                const Utf8Text& extension) {
    Utf8Text id;
    if (xtream) {
      id = prefixed(u'm', xtream->streamId);
    } else {
      StableIdHash hash;
      hash.add(u"movie|").add(entry.title()).add(u'|');
      addOrNull(hash, entry.group());
      id = StableIdHash::idOf(hash.value());
    }
    pend(EntryKind::movie, id, entry.group(), ContentKind::movie);
    part_.movies.push_back({.id = std::move(id),
                            .name = entry.title(),
                            .poster = entry.logo(),
                            .rating = std::nullopt,
                            .year = yearClosing(entry.title()),
                            .addedAt = std::nullopt,
                            .categoryId = {},
                            .containerExt = extension,
                            .streamUrl = entry.url(),
                            .sortIndex = 0});
  }

  template <typename Entry>
  void addEpisode(const Entry& entry, const std::optional<XtreamPathMatch>& xtream,
                  const Utf8Text& extension, const std::optional<EpisodeMatch>& match) {
    const QString& title = entry.title();
    const std::optional<QString>& group = entry.group();
    const QStringView name = trimmed(match ? match->seriesName : QStringView(title));
    const QStringView seriesName = !name.isEmpty() ? name : group ? *group : title;
    StableIdHash seriesHash;
    seriesHash.add(u"series|").add(seriesName).add(u'|');
    addOrNull(seriesHash, group);

    const int season = match ? match->season : 1;
    const int number = match ? match->episode : 0;
    Utf8Text id;
    if (xtream) {
      id = prefixed(u'e', xtream->streamId);
    } else {
      StableIdHash hash;
      hash.add(u"episode|").add(StableIdHash::Digits(seriesHash.value()).view()).add(u'|');
      hash.addNumber(season).add(u'|').addNumber(number).add(u'|').add(title);
      id = StableIdHash::idOf(hash.value());
    }
    PendingEntry& pending = pend(EntryKind::episode, id, group, ContentKind::series);
    pending.seriesHash = seriesHash.value();
    pending.seriesName = seriesName;
    pending.title = title;
    const QStringView episodeTitle = match ? trimmed(match->episodeTitle) : QStringView();
    part_.episodes.push_back({.id = std::move(id),
                              .seriesId = {},
                              .season = season,
                              .episode = number,
                              .title = episodeTitle.isEmpty() ? QStringView(title) : episodeTitle,
                              .containerExt = extension,
                              .streamUrl = entry.url(),
                              .durationSecs = std::nullopt,
                              .plot = {},
                              .still = entry.logo(),
                              .airDate = std::nullopt});
  }

  PendingEntry& pend(EntryKind kind, const Utf8Text& id, const std::optional<QString>& group,
                     ContentKind categoryKind) {
    PendingEntry& pending = part_.entries.emplace_back(
        PendingEntry{.kind = kind, .idHash = idHash(id.utf8(), idSeed_)});
    if (group) {
      pending.group = group;
      pending.categoryHash = categoryHash(categoryKind, *group);
    }
    return pending;
  }

  // The extension in lower case, or null; equal ones share one text.
  Utf8Text extensionOf(QStringView path, const std::optional<XtreamPathMatch>& xtream) {
    QStringView extension;
    if (xtream && !xtream->extension.isEmpty()) {
      extension = xtream->extension;
    } else {
      const qsizetype dot = path.lastIndexOf(u'.');
      if (dot <= path.lastIndexOf(u'/') || dot >= path.size() - 1) {
        return {};
      }
      extension = path.sliced(dot + 1);
    }
    if (!isAscii(extension)) {
      return extension.toString().toLower();
    }
    for (const Utf8Text& known : extensions_) {
      if (equalsIgnoringAsciiCase(extension, known.utf8())) {
        return known;
      }
    }
    const Utf8Text lowered = extension.toString().toLower();
    if (extensions_.size() < kKeptExtensions) {
      extensions_.append(lowered);
    }
    return lowered;
  }

  static constexpr qsizetype kKeptExtensions = 32;

  PlaylistPart& part_;
  std::uint64_t idSeed_;
  QList<Utf8Text> extensions_;
};

// The ids already given to channels, movies and episodes: an open-addressing table of
// references to the records that hold them, so that no id is copied.
class UsedIds {
 public:
  enum class List : quint32 { channels, movies, episodes };

  UsedIds(const QList<CatalogChannel>& channels, const QList<CatalogMovie>& movies,
          const QList<CatalogEpisode>& episodes)
      : channels_(channels), movies_(movies), episodes_(episodes), slots_(kInitialSlots) {}

  bool contains(const Utf8Text& id, size_t hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask; slots_[at].record != 0; at = (at + 1) & mask) {
      if (slots_[at].hash == quint32(hash) && idOf(slots_[at].record) == id) {
        return true;
      }
    }
    return false;
  }

  // Remembers that the next record appended to `list` holds an id of this hash.
  void add(size_t hash, List list) {
    if ((used_ + 1) * 2 > slots_.size()) {
      grow();
    }
    place({quint32(hash), recordOf(list)});
    ++used_;
  }

 private:
  struct Slot {
    quint32 hash;
    quint32 record;  // 0 for an empty slot; else the list in the top two bits, index + 1 below
  };

  static constexpr size_t kInitialSlots = 1024;
  static constexpr quint32 kIndexMask = (quint32(1) << 30) - 1;

  quint32 recordOf(List list) const {
    const qsizetype size = list == List::channels ? channels_.size()
                           : list == List::movies ? movies_.size()
                                                  : episodes_.size();
    return (quint32(list) << 30) | quint32(size + 1);
  }

  const Utf8Text& idOf(quint32 record) const {
    const qsizetype index = qsizetype(record & kIndexMask) - 1;
    switch (List(record >> 30)) {
      case List::channels:
        return channels_[index].id;
      case List::movies:
        return movies_[index].id;
      case List::episodes:
        break;
    }
    return episodes_[index].id;
  }

  void place(Slot slot) {
    const size_t mask = slots_.size() - 1;
    size_t at = slot.hash & mask;
    while (slots_[at].record != 0) {
      at = (at + 1) & mask;
    }
    slots_[at] = slot;
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.record != 0) {
        place(slot);
      }
    }
  }

  const QList<CatalogChannel>& channels_;
  const QList<CatalogMovie>& movies_;
  const QList<CatalogEpisode>& episodes_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

// Settles what depends on the entries before each one, part after part in playlist order:
// unique ids, categories and series in creation order, positions.
class CatalogMerger {
 public:
  std::uint64_t idSeed() const { return idSeed_; }

  void merge(PlaylistPart& part) {
    auto channel = part.channels.begin();
    auto movie = part.movies.begin();
    auto episode = part.episodes.begin();
    for (PendingEntry& pending : part.entries) {
      const int position = ++position_;
      switch (pending.kind) {
        case EntryKind::live:
          channel->id = unique(std::move(channel->id), pending.idHash, UsedIds::List::channels);
          channel->categoryId = categoryFor(ContentKind::live, pending);
          channel->sortIndex = position;
          channels_.append(std::move(*channel++));
          break;
        case EntryKind::movie:
          movie->id = unique(std::move(movie->id), pending.idHash, UsedIds::List::movies);
          movie->categoryId = categoryFor(ContentKind::movie, pending);
          movie->sortIndex = position;
          movies_.append(std::move(*movie++));
          break;
        case EntryKind::episode:
          episode->seriesId = seriesFor(pending, episode->still);
          episode->id = unique(std::move(episode->id), pending.idHash, UsedIds::List::episodes);
          episodes_.append(std::move(*episode++));
          break;
      }
    }
    epgUrls_.append(std::move(part.epgUrls));
  }

  // Makes room at once for the records of a playlist `share` times the size of what has been
  // merged so far, so that the lists are not moved again and again as they grow.
  void expectMore(double share) {
    const auto room = [share](qsizetype size) { return qsizetype(double(size) * share * 1.1); };
    channels_.reserve(room(channels_.size()));
    movies_.reserve(room(movies_.size()));
    episodes_.reserve(room(episodes_.size()));
  }

  CatalogSnapshot finish() && {
    return {std::move(categories_), std::move(channels_), std::move(movies_),
            std::move(series_),     std::move(episodes_), std::move(epgUrls_)};
  }

 private:
  // Channels, movies and episodes share one set of ids; a repeated id gets "~2", "~3", ...
  Utf8Text unique(Utf8Text id, size_t hash, UsedIds::List list) {
    if (!usedIds_.contains(id, hash)) {
      usedIds_.add(hash, list);
      return id;
    }
    // Every suffix below the remembered one is taken already, so hostile playlists repeating
    // one entry many times stay linear.
    const std::string key(id.utf8());
    const auto remembered = nextSuffix_.find(key);
    int suffix = remembered != nextSuffix_.end() ? remembered->second : 2;
    Utf8Text candidate = withSuffix(key, suffix);
    size_t candidateHash = idHash(candidate.utf8(), idSeed_);
    while (usedIds_.contains(candidate, candidateHash)) {
      candidate = withSuffix(key, ++suffix);
      candidateHash = idHash(candidate.utf8(), idSeed_);
    }
    nextSuffix_.insert_or_assign(key, suffix + 1);
    usedIds_.add(candidateHash, list);
    return candidate;
  }

  static Utf8Text withSuffix(const std::string& id, int suffix) {
    return Utf8Text::fromUtf8(id + '~' + std::to_string(suffix));
  }

  Utf8Text categoryFor(ContentKind kind, const PendingEntry& pending) {
    if (!pending.group) {
      return {};
    }
    const auto known = categoryIds_.constFind(pending.categoryHash);
    if (known != categoryIds_.constEnd()) {
      return *known;
    }
    const Utf8Text id = StableIdHash::idOf(pending.categoryHash);
    categoryIds_.insert(pending.categoryHash, id);
    const QString& group = *pending.group;
    categories_.append({id, kind, group, int(categories_.size()), looksAdult(group)});
    return id;
  }

  // The series of an episode, created by its first episode; later episodes never change it.
  Utf8Text seriesFor(const PendingEntry& pending, const Utf8Text& cover) {
    const auto known = seriesIds_.constFind(pending.seriesHash);
    if (known != seriesIds_.constEnd()) {
      return *known;
    }
    const Utf8Text id = StableIdHash::idOf(pending.seriesHash);
    seriesIds_.insert(pending.seriesHash, id);
    CatalogSeries series{.id = id, .name = pending.seriesName, .cover = cover};
    series.categoryId = categoryFor(ContentKind::series, pending);
    series.sortIndex = int(series_.size());
    series_.append(std::move(series));
    return id;
  }

  QList<CatalogCategory> categories_;
  QHash<std::uint64_t, Utf8Text> categoryIds_;
  QList<CatalogChannel> channels_;
  QList<CatalogMovie> movies_;
  QList<CatalogSeries> series_;
  QHash<std::uint64_t, Utf8Text> seriesIds_;
  QList<CatalogEpisode> episodes_;
  QList<QString> epgUrls_;
  std::uint64_t idSeed_ = QHashSeed::globalSeed() | 1;
  UsedIds usedIds_{channels_, movies_, episodes_};
  std::unordered_map<std::string, int> nextSuffix_;
  int position_ = 0;
};

// Reads the entries of one part as the scanner finds them.
class PartReader final : public M3uEntrySink {
 public:
  PartReader(PlaylistPart& part, std::uint64_t idSeed) : reader_(part, idSeed) {}

  void entry(const M3uRawEntry& raw) override { reader_.add(RawEntryFields(raw, groups_)); }

  static void read(PlaylistPart& part, std::uint64_t idSeed) {
    try {
      PartReader sink(part, idSeed);
      M3uScanner scanner(sink);
      if (part.resumes) {
        scanner.resumeWith(part.group);
      }
      scanner.readText(part.text);
      part.sawContent = scanner.sawContent();
      part.epgUrls = scanner.takeEpgUrls();
    } catch (...) {
      part.failure = std::current_exception();
    }
  }

 private:
  EntryReader reader_;
  TextInterner groups_;
};

// Reads a playlist stretch by stretch. Every stretch but the last ends where a scanner can
// resume, so the parts of a stretch are read at once on worker threads; while they are read,
// the parts of the stretch before are merged in order on the calling thread.
class CatalogReader {
 public:
  // `totalBytes`: the size of the whole playlist, for making room for its records early.
  explicit CatalogReader(qsizetype totalBytes) : totalBytes_(totalBytes) {}

  CatalogReader(const CatalogReader&) = delete;
  CatalogReader& operator=(const CatalogReader&) = delete;

  // Never leaves workers reading bytes that may be gone.
  ~CatalogReader() {
    if (inFlight_) {
      inFlight_->work.waitForFinished();
    }
  }

  // Starts reading a stretch. Its bytes must stay as they are until the next call of `read` or
  // `finish` returns; the stretch before is merged before this call returns.
  void read(QByteArrayView stretch) {
    std::unique_ptr<Stretch> next = spare_ ? std::move(spare_) : std::make_unique<Stretch>();
    split(stretch, *next);
    const std::uint64_t idSeed = merger_.idSeed();
    next->work =
        QtConcurrent::map(&pool_, next->parts.begin(), next->parts.begin() + next->used,
                          [idSeed](PlaylistPart& part) { PartReader::read(part, idSeed); });
    std::swap(next, inFlight_);
    if (next) {
      merge(*next);
      spare_ = std::move(next);
    }
  }

  CatalogSnapshot finish() && {
    if (inFlight_) {
      merge(*inFlight_);
      inFlight_.reset();
    }
    M3uScanner::checkTotals(sawContent_, entries_);
    return std::move(merger_).finish();
  }

 private:
  struct Stretch {
    qsizetype bytes = 0;
    std::vector<PlaylistPart> parts;  // kept from stretch to stretch with their room
    std::ptrdiff_t used = 0;
    QFuture<void> work;
  };

  void merge(Stretch& stretch) {
    stretch.work.waitForFinished();
    for (auto part = stretch.parts.begin(); part != stretch.parts.begin() + stretch.used; ++part) {
      if (part->failure) {
        std::rethrow_exception(part->failure);
      }
      sawContent_ = sawContent_ || part->sawContent;
      entries_ += qsizetype(part->entries.size());
      merger_.merge(*part);
      part->clear();
    }
    if (!merged_ && stretch.bytes > 0 && stretch.bytes < totalBytes_) {
      merger_.expectMore(double(totalBytes_) / double(stretch.bytes));
    }
    merged_ = true;
  }

  // Splits a stretch at resume points into parts of at least kMinPartBytes, at most one per
  // thread, and works out the #EXTGRP group in force where each starts.
  void split(QByteArrayView stretch, Stretch& into) {
    const qsizetype count = qBound(qsizetype(1), stretch.size() / kMinPartBytes,
                                   qsizetype(QThread::idealThreadCount()));
    into.bytes = stretch.size();
    into.used = 0;
    if (into.parts.size() < size_t(count)) {
      into.parts.resize(size_t(count));
    }
    qsizetype start = 0;
    for (qsizetype index = 1; index <= count && start < stretch.size(); ++index) {
      qsizetype end = stretch.size();
      if (index < count) {
        const qsizetype cut =
            M3uScanner::nextResumePoint(stretch, qMax(start + 1, stretch.size() * index / count));
        end = cut < 0 ? stretch.size() : cut;
      }
      PlaylistPart& part = into.parts[size_t(into.used++)];
      part.text = stretch.sliced(start, end - start);
      part.resumes = started_ || start > 0;
      part.group = group_;
      group_ = M3uScanner::groupAfter(part.text, group_);
      start = end;
    }
    started_ = started_ || into.used > 0;
  }

  qsizetype totalBytes_;
  // A pool of its own: a parse runs on a worker of the global pool itself, and waiting there for
  // work queued behind busy workers could wait for ever.
  QThreadPool pool_;
  CatalogMerger merger_;
  std::unique_ptr<Stretch> inFlight_;
  std::unique_ptr<Stretch> spare_;
  std::optional<QString> group_;
  bool started_ = false;
  bool merged_ = false;
  bool sawContent_ = false;
  qsizetype entries_ = 0;
};

// Where a stretch that starts at `from` ends: at the first resume point after about
// kStretchBytes, or -1 when the text holds none.
qsizetype stretchEnd(QByteArrayView text, qsizetype from) {
  if (text.size() - from <= kStretchBytes) {
    return -1;
  }
  return M3uScanner::nextResumePoint(text, from + kStretchBytes - kStretchBytes / 8);
}

[[noreturn]] void failUnavailable(const QFile& file) {
  throw ZelvoFailure(InvalidPlaylistFailure{u"Playlist file unavailable: "_s + file.errorString()});
}

}  // namespace

CatalogSnapshot buildM3uCatalog(const M3uPlaylist& playlist) {
  PlaylistPart part;
  CatalogMerger merger;
  EntryReader reader(part, merger.idSeed());
  for (const M3uEntry& entry : playlist.entries) {
    reader.add(PlaylistEntryFields(entry));
  }
  part.epgUrls = playlist.epgUrls;
  merger.merge(part);
  return std::move(merger).finish();
}

CatalogSnapshot parseM3uCatalog(const QByteArray& bytes) {
  CatalogReader reader(bytes.size());
  qsizetype start = 0;
  for (qsizetype end = stretchEnd(bytes, start); end >= 0; end = stretchEnd(bytes, start)) {
    reader.read(QByteArrayView(bytes).sliced(start, end - start));
    start = end;
  }
  reader.read(QByteArrayView(bytes).sliced(start));
  return std::move(reader).finish();
}

CatalogSnapshot parseM3uCatalogFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    failUnavailable(file);
  }
  // Two buffers: workers read one stretch while the next is read from the file into the other.
  // They are made before the reader, whose end waits for the workers, so they outlive them.
  std::array<QByteArray, 2> buffers{
      QByteArray(kStretchBytes + kStretchBytes / 4, Qt::Uninitialized), QByteArray()};
  CatalogReader reader(qsizetype(file.size()));
  qsizetype filled = 0;
  while (true) {
    QByteArray& buffer = buffers[0];
    if (filled == buffer.size()) {
      buffer.resize(buffer.size() * 2);  // no resume point yet: a stretch of unusual lines
    }
    const qint64 read = file.read(buffer.data() + filled, buffer.size() - filled);
    if (read < 0) {
      failUnavailable(file);
    }
    if (read == 0) {
      break;
    }
    filled += qsizetype(read);
    const QByteArrayView data(buffer.constData(), filled);
    const qsizetype end = stretchEnd(data, 0);
    if (end >= 0) {
      reader.read(data.first(end));
      // The stretch before is merged now, so its buffer takes what follows this stretch.
      QByteArray& next = buffers[1];
      next.resize(buffer.size());
      std::memcpy(next.data(), data.constData() + end, size_t(filled - end));
      filled -= end;
      std::swap(buffers[0], buffers[1]);
    }
  }
  reader.read(QByteArrayView(buffers[0].constData(), filled));
  return std::move(reader).finish();
}

}  // namespace zelvo

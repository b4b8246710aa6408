#pragma once

#include <QDateTime>
#include <QList>
#include <QSemaphore>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "data/db/rows.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "support/container_data.h"
#include "support/wait_for.h"

// The guide's rows as the tests write them: channels whose guide id is their id and ".tv", and
// programmes on those guide ids.
namespace zelvo::testing {

inline Channel guideChannel(const QString& accountId, const QString& id,
                            std::optional<QString> categoryId, qint64 sortIndex) {
  return Channel{.accountId = accountId,
                 .id = id,
                 .name = QStringLiteral("Channel ") + id,
                 .number = sortIndex + 1,
                 .categoryId = std::move(categoryId),
                 .epgId = id + QStringLiteral(".tv"),
                 .catchupDays = 0,
                 .sortIndex = sortIndex};
}

inline EpgProgramme guideProgramme(const QString& accountId, const QString& guideId,
                                   const QDateTime& start, const QDateTime& stop,
                                   const QString& title) {
  return EpgProgramme{
      .accountId = accountId, .channelId = guideId, .start = start, .stop = stop, .title = title};
}

inline MediaCategory liveCategory(const QString& accountId, const QString& id, const QString& name,
                                  qint64 sortIndex, bool adult = false) {
  return MediaCategory{.accountId = accountId,
                       .kind = ContentKind::live,
                       .id = id,
                       .name = name,
                       .sortIndex = sortIndex,
                       .isAdult = adult};
}

// Writes the rows and waits until they are stored.
inline void writeGuide(Providers& providers, const QList<MediaCategory>& categories,
                       const QList<Channel>& channels, const QList<EpgProgramme>& programmes) {
  writeRows(providers, [categories, channels, programmes](db::Writer& writer) {
    for (const MediaCategory& category : categories) {
      writer.insertRow<db::CategoriesTable>(category);
    }
    for (const Channel& channel : channels) {
      writer.insertRow<db::ChannelsTable>(channel);
    }
    for (const EpgProgramme& programme : programmes) {
      writer.insertRow<db::EpgProgrammesTable>(programme);
    }
  });
}

// Keeps the database's reading connection busy until released (at the latest when it goes), so
// that reads asked meanwhile wait: a day that would load at once stays loading.
class ReadsHeld {
 public:
  explicit ReadsHeld(Providers& providers)
      : held_(providers.get(databaseProvider).read([gate = gate_](db::Reader&) {
          gate->acquire();
        })) {}
  ReadsHeld(const ReadsHeld&) = delete;
  ReadsHeld& operator=(const ReadsHeld&) = delete;
  ~ReadsHeld() { release(); }

  void release() {
    if (!released_) {
      released_ = true;
      gate_->release();
      zelvo::testing::waitFor(std::move(held_));
    }
  }

 private:
  std::shared_ptr<QSemaphore> gate_ = std::make_shared<QSemaphore>();
  QCoro::Task<void> held_;
  bool released_ = false;
};

}  // namespace zelvo::testing

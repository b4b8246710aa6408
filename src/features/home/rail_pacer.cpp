#include "features/home/rail_pacer.h"

#include <QHash>
#include <algorithm>

namespace zelvo {
namespace {

// The part of `tiles` a rail that shows `shown` takes in one turn: the tiles it shows already and
// the first `most` new ones, in their order. When the tiles it keeps change order the rail's model
// is made anew, every tile with it: then only the first `most`.
QList<HomeTile> partForOneTurn(const QList<HomeTile>& shown, const QList<HomeTile>& tiles,
                               qsizetype most) {
  QHash<QString, qsizetype> shownAt;
  shownAt.reserve(shown.size());
  for (qsizetype index = 0; index < shown.size(); ++index) {
    shownAt.insert(shown[index].key, index);
  }
  QList<HomeTile> part;
  qsizetype fresh = 0;
  qsizetype lastKept = -1;
  for (const HomeTile& tile : tiles) {
    const auto found = shownAt.constFind(tile.key);
    if (found == shownAt.cend()) {
      if (fresh < most) {
        ++fresh;
        part.append(tile);
      }
    } else if (*found < lastKept) {
      return tiles.first(std::min(most, tiles.size()));
    } else {
      lastKept = *found;
      part.append(tile);
    }
  }
  return part;
}

}  // namespace

RailPacer::RailPacer(std::shared_ptr<Scheduler> scheduler) : nextFrame_(std::move(scheduler)) {}

RailPacer::~RailPacer() = default;

void RailPacer::show(HomeRailModel& rail, QList<HomeTile> tiles) {
  const auto waiting = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const auto& entry) { return entry.first == &rail; });
  if (waiting != waiting_.end()) {
    waiting->second = std::move(tiles);
  } else if (tiles == rail.rows()) {
    return;
  } else if (!holding_ && !nextFrame_.isPending()) {
    hand(rail, std::move(tiles));
    scheduleNext();
  } else {
    waiting_.append({&rail, std::move(tiles)});
  }
}

void RailPacer::takeFrame() {
  if (!holding_ && !nextFrame_.isPending()) {
    scheduleNext();
  }
}

void RailPacer::showPart(std::function<void()> part) {
  parts_.append(std::move(part));
  if (!holding_ && !nextFrame_.isPending()) {
    scheduleNext();
  }
}

void RailPacer::hold() {
  handNow([](const HomeRailModel*) { return true; });
  holding_ = true;
}

void RailPacer::showFirst(const QList<const HomeRailModel*>& rails) {
  handNow([&](const HomeRailModel* rail) { return rails.contains(rail); });
}

void RailPacer::handNow(const std::function<bool(const HomeRailModel*)>& chosen) {
  holding_ = false;
  QList<std::pair<HomeRailModel*, QList<HomeTile>>> now;
  QList<std::pair<HomeRailModel*, QList<HomeTile>>> later;
  for (auto& entry : waiting_) {
    (chosen(entry.first) ? now : later).append(std::move(entry));
  }
  waiting_ = std::move(later);
  for (auto& [rail, tiles] : now) {
    rail->show(std::move(tiles));
  }
  if ((!waiting_.isEmpty() || !parts_.isEmpty()) && !nextFrame_.isPending()) {
    scheduleNext();
  }
}

void RailPacer::followFrames(QQuickWindow* window) {
  window_ = window;
}

void RailPacer::hand(HomeRailModel& rail, QList<HomeTile> tiles) {
  QList<HomeTile> part = partForOneTurn(rail.rows(), tiles, kNewTilesAtOnce);
  if (part.size() < tiles.size()) {
    waiting_.prepend({&rail, std::move(tiles)});
  }
  rail.show(std::move(part));
}

void RailPacer::showNext() {
  if (!parts_.isEmpty()) {
    parts_.takeFirst()();
  } else if (!waiting_.isEmpty()) {
    auto [rail, tiles] = waiting_.takeFirst();
    hand(*rail, std::move(tiles));
  } else {
    return;
  }
  scheduleNext();
}

void RailPacer::scheduleNext() {
  nextFrame_.schedule(window_, window_ ? kNoFrame : kFrame, [this] { showNext(); });
}

}  // namespace zelvo

#include "features/guide/grid/guide_row_blocks.h"

#include <algorithm>

#include "data/repositories/epg_repository.h"
#include "features/guide/grid/guide_grid_model.h"
#include "shared/format/fmt.h"

namespace zelvo {

GuideRowBlocks::GuideRowBlocks(QObject* parent) : QAbstractListModel(parent) {}

GuideRowBlocks::~GuideRowBlocks() = default;

void GuideRowBlocks::setGrid(GuideGridModel* grid) {
  if (grid == grid_) {
    return;
  }
  for (const QMetaObject::Connection& watch : gridWatches_) {
    disconnect(watch);
  }
  gridWatches_.clear();
  grid_ = grid;
  if (grid) {
    gridWatches_ = {
        connect(grid, &GuideGridModel::programmeMapChanged, this, &GuideRowBlocks::rebuild),
        connect(grid, &GuideGridModel::wideChanged, this, &GuideRowBlocks::rebuild),
        connect(grid->rows(), &QAbstractItemModel::modelReset, this, &GuideRowBlocks::rebuild),
        connect(grid->rows(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& first, const QModelIndex& last) {
                  if (row_ >= first.row() && row_ <= last.row()) {
                    rebuild();
                  }
                }),
        connect(grid, &GuideGridModel::nowChanged, this, &GuideRowBlocks::restyle),
        connect(grid, &GuideGridModel::selectionChanged, this, &GuideRowBlocks::restyle),
    };
  }
  Q_EMIT gridChanged();
  rebuild();
}

void GuideRowBlocks::setRow(int row) {
  if (row == row_) {
    return;
  }
  row_ = row;
  Q_EMIT rowChanged();
  rebuild();
}

void GuideRowBlocks::setScroll(double scroll) {
  if (scroll == scroll_) {
    return;
  }
  scroll_ = scroll;
  Q_EMIT scrollChanged();
  if (active_) {
    arrange(false);
  }
}

void GuideRowBlocks::setViewWidth(double width) {
  if (width == viewWidth_) {
    return;
  }
  viewWidth_ = width;
  Q_EMIT viewWidthChanged();
  if (active_) {
    arrange(false);
  }
}

void GuideRowBlocks::setActive(bool active) {
  if (active == active_) {
    return;
  }
  active_ = active;
  Q_EMIT activeChanged();
  if (active) {
    rebuild();
  }
}

double GuideRowBlocks::selectionLeft() const {
  return selection_ >= 0 ? blocks_.at(selection_).placement.left : 0;
}

double GuideRowBlocks::selectionWidth() const {
  return selection_ >= 0 ? blocks_.at(selection_).placement.width : 0;
}

int GuideRowBlocks::selectionOrder() const {
  return selection_ >= 0 ? blocks_.at(selection_).programme : 0;
}

GuideProgramme GuideRowBlocks::programmeAt(int slot) const {
  if (slot < 0 || slot >= int(slots_.size()) || slots_.at(slot) < 0) {
    return {};
  }
  return GuideProgramme{.channel = channel_,
                        .programme = programmes_.at(blocks_.at(slots_.at(slot)).programme)};
}

int GuideRowBlocks::blockInSlot(int slot) const {
  return slot >= 0 && slot < int(slots_.size()) ? slots_.at(slot) : -1;
}

int GuideRowBlocks::blockBeside(int block, int step) const {
  const int beside = block + step;
  return block >= 0 && beside >= 0 && beside < int(blocks_.size()) ? beside : -1;
}

int GuideRowBlocks::blockNear(double x) const {
  int nearest = -1;
  double nearestDistance = 0;
  for (int block = 0; block < int(blocks_.size()); ++block) {
    const GuideBlockPlacement& placement = blocks_[block].placement;
    const double distance =
        std::max({0.0, placement.left - x, x - (placement.left + placement.width)});
    if (nearest < 0 || distance < nearestDistance) {
      nearest = block;
      nearestDistance = distance;
    }
  }
  return nearest;
}

double GuideRowBlocks::leftOf(int block) const {
  return block >= 0 && block < int(blocks_.size()) ? blocks_[block].placement.left : 0;
}

double GuideRowBlocks::widthOf(int block) const {
  return block >= 0 && block < int(blocks_.size()) ? blocks_[block].placement.width : 0;
}

int GuideRowBlocks::slotOf(int block) const {
  return block >= 0 && block < int(slotOf_.size()) ? slotOf_[block] : -1;
}

void GuideRowBlocks::rebuild() {
  if (!active_) {
    return;
  }
  blocks_.clear();
  channel_ = Channel{};
  programmes_.clear();
  if (grid_ && row_ >= 0 && row_ < grid_->rowList().rowCount() && grid_->dayUtc().isValid()) {
    channel_ = grid_->rowList().channel(row_);
    programmes_ = grid_->programmesOf(EpgRepository::guideIdOf(channel_));
    metrics_ = grid_->metrics();
    for (const GuideRowPlacement& placed : placeGuideRow(programmes_, grid_->dayUtc(), metrics_)) {
      blocks_.push_back(Block{.programme = placed.programme, .placement = placed.placement});
    }
  }
  slotOf_.assign(blocks_.size(), -1);
  arrange(true);
  findSelection();
}

bool GuideRowBlocks::inView(const Block& block) const {
  const GuideBlockPlacement& placement = block.placement;
  return placement.left + placement.width > scroll_ && placement.left < scroll_ + viewWidth_;
}

void GuideRowBlocks::describe(Block& block) const {
  if (block.range.isEmpty()) {
    const EpgProgramme& programme = programmes_.at(block.programme);
    block.range = Fmt::range(programme.start, programme.stop);
  }
}

double GuideRowBlocks::shiftOf(const Block& block) const {
  return guideTitleShift(scroll_, block.placement, metrics_);
}

void GuideRowBlocks::arrange(bool reassign) {
  std::vector<bool> changed(slots_.size(), false);
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    const int block = slots_[slot];
    if (reassign || (block >= 0 && !inView(blocks_[block]))) {
      if (block >= 0 && !reassign) {
        slotOf_[block] = -1;
      }
      changed[slot] = reassign || block >= 0;
      slots_[slot] = -1;
    }
  }
  // Blocks that came into view take the free slots in order, then new ones at the end.
  std::vector<int> added;
  size_t free = 0;
  for (int block = 0; block < int(blocks_.size()); ++block) {
    if (slotOf_[block] >= 0 || !inView(blocks_[block])) {
      continue;
    }
    while (free < slots_.size() && slots_[free] >= 0) {
      ++free;
    }
    if (free == slots_.size()) {
      added.push_back(block);
      continue;
    }
    slots_[free] = block;
    slotOf_[block] = int(free);
    describe(blocks_[block]);
    shifts_[free] = shiftOf(blocks_[block]);
    changed[free] = true;
  }
  // The titles of blocks that stay follow the scroll; the mark of a cut start comes and goes as
  // the title starts or stops moving.
  std::vector<bool> shifted(slots_.size(), false);
  std::vector<bool> marked(slots_.size(), false);
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot] < 0 || changed[slot]) {
      continue;
    }
    const double shift = shiftOf(blocks_[slots_[slot]]);
    if (shift != shifts_[slot]) {
      marked[slot] = (shift > 0) != (shifts_[slot] > 0);
      shifted[slot] = !marked[slot];
      shifts_[slot] = shift;
    }
  }
  announce(changed, {});
  announce(shifted, {ShiftRole});
  announce(marked, {ShiftRole, TitleRole});
  if (!added.empty()) {
    const int first = int(slots_.size());
    beginInsertRows({}, first, first + int(added.size()) - 1);
    for (const int block : added) {
      describe(blocks_[block]);
      slotOf_[block] = int(slots_.size());
      slots_.push_back(block);
      shifts_.push_back(shiftOf(blocks_[block]));
    }
    endInsertRows();
  }
  const int shown = int(std::count_if(slots_.begin(), slots_.end(), [](int b) { return b >= 0; }));
  if (shown != shownCount_) {
    shownCount_ = shown;
    Q_EMIT shownCountChanged();
  }
}

void GuideRowBlocks::restyle() {
  if (!active_) {
    return;
  }
  std::vector<bool> shown(slots_.size());
  std::transform(slots_.begin(), slots_.end(), shown.begin(), [](int block) { return block >= 0; });
  announce(shown, {LookRole});
  findSelection();
}

void GuideRowBlocks::findSelection() {
  int selection = -1;
  for (int block = 0; grid_ && block < int(blocks_.size()) && selection < 0; ++block) {
    if (grid_->isSelected(programmes_.at(blocks_[block].programme))) {
      selection = block;
    }
  }
  selection_ = selection;
  Q_EMIT selectionPlaceChanged();
}

void GuideRowBlocks::announce(const std::vector<bool>& changed, const QList<int>& roles) {
  for (size_t first = 0; first < changed.size();) {
    if (!changed[first]) {
      ++first;
      continue;
    }
    size_t last = first;
    while (last + 1 < changed.size() && changed[last + 1]) {
      ++last;
    }
    Q_EMIT dataChanged(index(int(first)), index(int(last)), roles);
    first = last + 1;
  }
}

int GuideRowBlocks::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(slots_.size());
}

QVariant GuideRowBlocks::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const int block = slots_.at(index.row());
  if (block < 0 || !grid_) {
    switch (role) {
      case ShownRole:
        return false;
      case OrderRole:
        return 0;
      case LeftRole:
      case WidthRole:
      case ShiftRole:
        return 0.0;
      case LookRole:
        return QVariant::fromValue(GuideBlockLook{});
      default:
        return QString();
    }
  }
  const Block& placed = blocks_.at(block);
  const EpgProgramme& programme = programmes_.at(placed.programme);
  const double shift = shifts_.at(index.row());
  switch (role) {
    case ShownRole:
      return true;
    case OrderRole:
      return placed.programme;
    case LeftRole:
      return placed.placement.left;
    case WidthRole:
      return placed.placement.width;
    case TitleRole:
      return guideBlockTitle(programme.title, shift > 0 || placed.placement.startsBeforeDay);
    case RangeRole:
      return placed.range;
    case LabelRole:
      return guideBlockLabel(programme.title, placed.range);
    case LookRole:
      return QVariant::fromValue(
          guideBlockLook(guideBlockState(programme, grid_->nowUtc()), grid_->isSelected(programme)));
    case ShiftRole:
      return shift;
    default:
      return {};
  }
}

QHash<int, QByteArray> GuideRowBlocks::roleNames() const {
  return {{ShownRole, "shown"},      {OrderRole, "order"}, {LeftRole, "blockLeft"},
          {WidthRole, "blockWidth"}, {TitleRole, "title"}, {RangeRole, "range"},
          {LabelRole, "label"},      {LookRole, "look"},   {ShiftRole, "shift"}};
}

}  // namespace zelvo

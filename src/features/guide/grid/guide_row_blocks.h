#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <vector>

#include "data/db/rows.h"
#include "features/guide/grid/guide_block.h"
#include "features/guide/grid/guide_programme.h"

namespace zelvo {

class GuideGridModel;

// The blocks of one guide row that lie in view: the row's programmes on the grid's day, placed on
// its strip, of which only those that reach into the visible part of the strip (`scroll` to
// `scroll` + `viewWidth`) are listed. The list is a set of slots that the view's block items keep:
// a block that scrolls out frees its slot and one that scrolls in takes a free one, so scrolling
// changes the content of a few items and makes or destroys none; a freed slot is hidden
// (role shown false). A row the view keeps for reuse is not `active` and follows nothing until it
// shows again.
//
// Roles: shown, order (the programme's position in the row: later ones lie over earlier ones),
// blockLeft and blockWidth (on the strip), title (with the mark of a cut start), range, label
// (for assistive technology), look (a guideBlockLook) and shift (of the title, to keep it in view).
class GuideRowBlocks : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(zelvo::GuideGridModel* grid READ grid WRITE setGrid NOTIFY gridChanged)
  Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
  Q_PROPERTY(double scroll READ scroll WRITE setScroll NOTIFY scrollChanged)
  Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewWidthChanged)
  Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
  // How many blocks are in view.
  Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)
  // The selected block of the row, for its glow: whether there is one, where it lies and its order.
  Q_PROPERTY(bool selectionShown READ selectionShown NOTIFY selectionPlaceChanged)
  Q_PROPERTY(double selectionLeft READ selectionLeft NOTIFY selectionPlaceChanged)
  Q_PROPERTY(double selectionWidth READ selectionWidth NOTIFY selectionPlaceChanged)
  Q_PROPERTY(int selectionOrder READ selectionOrder NOTIFY selectionPlaceChanged)

 public:
  enum Role {
    ShownRole = Qt::UserRole + 1,
    OrderRole,
    LeftRole,
    WidthRole,
    TitleRole,
    RangeRole,
    LabelRole,
    LookRole,
    ShiftRole,
  };

  explicit GuideRowBlocks(QObject* parent = nullptr);
  ~GuideRowBlocks() override;

  GuideGridModel* grid() const { return grid_; }
  void setGrid(GuideGridModel* grid);
  int row() const { return row_; }
  void setRow(int row);
  double scroll() const { return scroll_; }
  void setScroll(double scroll);
  double viewWidth() const { return viewWidth_; }
  void setViewWidth(double width);
  bool active() const { return active_; }
  void setActive(bool active);
  int shownCount() const { return shownCount_; }
  bool selectionShown() const { return selection_ >= 0; }
  double selectionLeft() const;
  double selectionWidth() const;
  int selectionOrder() const;

  // The programme of the block in `slot` with the row's channel; none for a free slot.
  Q_INVOKABLE zelvo::GuideProgramme programmeAt(int slot) const;

  // For moving the keyboard's focus between blocks, also to ones out of view. Blocks are counted
  // in the row's order from 0; -1 is none.
  // The block in `slot`.
  Q_INVOKABLE int blockInSlot(int slot) const;
  // The block `step` places after `block` (before it when negative).
  Q_INVOKABLE int blockBeside(int block, int step) const;
  // The block whose span on the strip holds `x`, else the one nearest to it.
  Q_INVOKABLE int blockNear(double x) const;
  Q_INVOKABLE double leftOf(int block) const;
  Q_INVOKABLE double widthOf(int block) const;
  // The slot that shows `block` while it is in view.
  Q_INVOKABLE int slotOf(int block) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void gridChanged();
  void rowChanged();
  void scrollChanged();
  void viewWidthChanged();
  void activeChanged();
  void shownCountChanged();
  void selectionPlaceChanged();

 private:
  // One programme of the row that has a place on the strip.
  struct Block {
    int programme;
    GuideBlockPlacement placement;
    // Its time range, written when the block first comes into view.
    QString range;
  };

  // Takes the row's channel and programmes afresh and places them.
  void rebuild();
  // Gives the blocks in view slots, taking them from blocks that left the view; with `reassign`
  // every slot takes a block afresh.
  void arrange(bool reassign);
  // Tells the view of each block's new look (the time or the selection moved on).
  void restyle();
  void findSelection();
  bool inView(const Block& block) const;
  double shiftOf(const Block& block) const;
  // Writes the texts of a block coming into view.
  void describe(Block& block) const;
  // Tells the view of the changed slots, one signal per run of neighbours.
  void announce(const std::vector<bool>& changed, const QList<int>& roles);

  QPointer<GuideGridModel> grid_;
  QList<QMetaObject::Connection> gridWatches_;
  int row_ = -1;
  double scroll_ = 0;
  double viewWidth_ = 0;
  bool active_ = true;
  Channel channel_;
  QList<EpgProgramme> programmes_;
  GuideMetrics metrics_;
  std::vector<Block> blocks_;
  // The block in each slot, or -1 for a free one; and the slot of each block, or -1.
  std::vector<int> slots_;
  std::vector<int> slotOf_;
  // The title shift each slot shows.
  std::vector<double> shifts_;
  int shownCount_ = 0;
  // The selected block, or -1.
  int selection_ = -1;
};

}  // namespace zelvo

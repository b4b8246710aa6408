#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/parental/category_lock_list.h"
#include "features/parental/parental_lists.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/next_frame_turn.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppSettingsController;
class CatalogRepository;
class OverlayStack;
class ParentalService;
class Router;
class SnackHost;
template <typename T>
class Observable;

// The parental controls at "/settings/parental": PIN protection on, changed and off (creating and
// changing go through "/pin"), the adult filter, the re-lock delay, and the locks of the active
// account's categories and channels. It keeps nothing of its own: every change is written at once
// and comes back through what it watches (the locks, the settings, the PIN state it reads again
// after each change). The lockable categories are read once per visit and per account, their names
// before their counts, which are counted once the window has begun the frame that draws the rows
// (at once without a window); their rows are a list model in which a lock toggled changes its own
// row alone. Each group of properties tells of its own changes, so that reading the PIN state or
// the locked channels again redraws nothing else.
class ParentalViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // Whether the PIN state is known; until then the switch is disabled and no PIN is shown.
  Q_PROPERTY(bool pinKnown READ pinKnown NOTIFY pinChanged)
  Q_PROPERTY(bool hasPin READ hasPin NOTIFY pinChanged)
  Q_PROPERTY(QString pinSubtitle READ pinSubtitle NOTIFY pinChanged)
  Q_PROPERTY(bool adultFilter READ adultFilter NOTIFY settingsChanged)
  Q_PROPERTY(QString relockText READ relockText NOTIFY settingsChanged)
  // The lockable categories; empty while they load.
  Q_PROPERTY(CategoryLockList* categories READ categories CONSTANT)
  // Whether the categories' names have come in (or failed to), so that the screen's first frame
  // shows its rows; once true, it stays true.
  Q_PROPERTY(bool namesRead READ namesRead NOTIFY namesReadChanged)
  Q_PROPERTY(QString lockedOfTotal READ lockedOfTotal NOTIFY lockedOfTotalChanged)
  // The channels locked on their own: channelId, name, logo, subtitle.
  Q_PROPERTY(QVariantList lockedChannels READ lockedChannels NOTIFY lockedChannelsChanged)
  // The re-lock choice: given `options` (value, label, selected), it closes with a value.
  Q_PROPERTY(QQmlComponent* relockSheet MEMBER relockSheet_ NOTIFY componentsChanged)
  // The channel picker: it closes with the chosen channel's id.
  Q_PROPERTY(QQmlComponent* channelSheet MEMBER channelSheet_ NOTIFY componentsChanged)
  // The window the screen is drawn in: the categories are counted once it has begun the frame
  // that first draws their rows, so that the counting does not slow that frame.
  Q_PROPERTY(QQuickWindow* window MEMBER window_ NOTIFY windowChanged)

 public:
  // The re-lock delays offered, in minutes.
  static constexpr std::array<int, 5> kRelockChoices{1, 5, 15, 30, 60};

  explicit ParentalViewModel(QObject* parent = nullptr);
  ~ParentalViewModel() override;

  bool pinKnown() const { return pinKnown_; }
  bool hasPin() const { return hasPin_; }
  QString pinSubtitle() const;
  bool adultFilter() const;
  QString relockText() const;
  CategoryLockList* categories() const { return categoryRows_; }
  bool namesRead() const { return namesRead_; }
  QString lockedOfTotal() const { return lockedOfTotal_; }
  QVariantList lockedChannels() const;

  Q_INVOKABLE void setPinProtection(bool on);
  Q_INVOKABLE void changePin();
  Q_INVOKABLE void setAdultFilter(bool on);
  Q_INVOKABLE void chooseRelock();
  // Locks or unlocks the category at `index` of categories.
  Q_INVOKABLE void toggleCategory(int index);
  Q_INVOKABLE void unlockChannel(const QString& channelId);
  Q_INVOKABLE void addChannel();
  Q_INVOKABLE void back();

  // The actions, awaitable.
  QCoro::Task<> turnPin(bool on);
  QCoro::Task<> askChangePin();
  QCoro::Task<> askRelock();
  QCoro::Task<> askChannel();

 Q_SIGNALS:
  void pinChanged();
  void settingsChanged();
  void lockedOfTotalChanged();
  void namesReadChanged();
  void lockedChannelsChanged();
  void componentsChanged();
  void windowChanged();

 protected:
  // Attaches as the screen begins to be made, so that the category names are read meanwhile.
  void classBegin() override { attachToEngine(); }
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  QString accountId() const;
  void readPin();
  static QCoro::Task<> readPinInfo(QPointer<ParentalViewModel> self,
                                   std::shared_ptr<ParentalService> parental);
  void readCategories();
  static QCoro::Task<> readLockable(QPointer<ParentalViewModel> self,
                                    std::shared_ptr<CatalogRepository> catalog, QString accountId,
                                    quint64 generation);
  // Counts the account's categories of `entries` (each kind's from its start in `kindStarts`, the
  // last entry their end) in the turn after the window's next frame begins, or at once without a
  // window.
  void countAfterNextFrame(QString accountId, QList<LockableCategory> entries,
                           std::vector<qsizetype> kindStarts, quint64 generation);
  static QCoro::Task<> countLockable(QPointer<ParentalViewModel> self,
                                     std::shared_ptr<CatalogRepository> catalog, QString accountId,
                                     QList<LockableCategory> entries,
                                     std::vector<qsizetype> kindStarts, quint64 generation);
  void readLockedChannels();
  static QCoro::Task<> readChannels(QPointer<ParentalViewModel> self,
                                    std::shared_ptr<CatalogRepository> catalog, QString accountId,
                                    QSet<LockKey> locks, quint64 generation);
  const QSet<LockKey>& locks() const;
  // Brings the category rows and their count up to date with the categories read, the locks, the
  // adult filter and the language.
  void showCategories();
  void markNamesRead();

  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<LockRepository> lockRepository_;
  std::shared_ptr<AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SnackHost> snacks_;
  bool pinKnown_ = false;
  bool hasPin_ = false;
  std::optional<QDateTime> pinSetAt_;
  std::optional<QList<LockableCategory>> categories_;
  bool namesRead_ = false;
  CategoryLockList* categoryRows_;
  QString lockedOfTotal_;
  QList<Channel> lockedChannels_;
  quint64 categoriesGeneration_ = 0;
  quint64 channelsGeneration_ = 0;
  QQmlComponent* relockSheet_ = nullptr;
  QQmlComponent* channelSheet_ = nullptr;
  QPointer<QQuickWindow> window_;
  // The counting's turn after the window's next frame.
  std::unique_ptr<NextFrameTurn> countTurn_;
};

}  // namespace zelvo

#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "features/dev/dev_page_model.h"

namespace zelvo {

class SnackHost;

// The component gallery: the way in and out (DevPageModel), the page's sample action (a snack
// naming what was tapped) and what the kits' samples show, from the values a kit starts with:
// the chosen filter chip and the year chip, the two switches, the source kind and the tab, the
// favourite channels, the favourite mark of the micro-interactions, the three navigation samples'
// selections and the chosen sort order. Each changes only through its samples and lives as long
// as the page.
class GalleryViewModel : public DevPageModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int filterIndex MEMBER filterIndex_ NOTIFY kitsChanged)
  Q_PROPERTY(bool yearChip MEMBER yearChip_ NOTIFY kitsChanged)
  Q_PROPERTY(bool switchA MEMBER switchA_ NOTIFY kitsChanged)
  Q_PROPERTY(bool switchB MEMBER switchB_ NOTIFY kitsChanged)
  Q_PROPERTY(QString sourceKind MEMBER sourceKind_ NOTIFY kitsChanged)
  Q_PROPERTY(int tabIndex MEMBER tabIndex_ NOTIFY kitsChanged)
  Q_PROPERTY(QStringList favoriteChannels READ favoriteChannels NOTIFY kitsChanged)
  Q_PROPERTY(bool microFavorite MEMBER microFavorite_ NOTIFY kitsChanged)
  Q_PROPERTY(int barIndex MEMBER barIndex_ NOTIFY kitsChanged)
  Q_PROPERTY(int smallBarIndex MEMBER smallBarIndex_ NOTIFY kitsChanged)
  Q_PROPERTY(int railIndex MEMBER railIndex_ NOTIFY kitsChanged)
  Q_PROPERTY(int sortIndex MEMBER sortIndex_ NOTIFY kitsChanged)

 public:
  using DevPageModel::DevPageModel;

  QStringList favoriteChannels() const { return favoriteChannels_; }

  // Takes the channel out of the favourites when it is there, else adds it.
  Q_INVOKABLE void toggleFavorite(const QString& number);
  // The page's sample action: an info snack with `text`, replacing the one shown.
  Q_INVOKABLE void toast(const QString& text) const;
  // The sample dialog's answer: "Account deleted", with an Undo that does nothing, for a yes.
  Q_INVOKABLE void deleteAnswered(const QVariant& answer) const;
  // An option the sample sheet returned, or null when it was dismissed.
  Q_INVOKABLE void sortChosen(const QVariant& index);

 Q_SIGNALS:
  void kitsChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  QPointer<SnackHost> snacks_;
  int filterIndex_ = 0;
  bool yearChip_ = true;
  bool switchA_ = true;
  bool switchB_ = false;
  QString sourceKind_ = QStringLiteral("xtream");
  int tabIndex_ = 0;
  QStringList favoriteChannels_{QStringLiteral("101"), QStringLiteral("102"),
                                QStringLiteral("104")};
  bool microFavorite_ = false;
  int barIndex_ = 0;
  int smallBarIndex_ = 0;
  int railIndex_ = 0;
  int sortIndex_ = 0;
};

}  // namespace zelvo

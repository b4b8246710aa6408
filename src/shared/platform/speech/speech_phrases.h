#pragma once

#include <qcoro/qcorotask.h>

#include <QStringList>
#include <memory>

#include "core/async/observable.h"
#include "core/providers/providers.h"

namespace zelvo {

class AppSettingsController;
class CatalogRepository;

// The names a voice search listens for.
class SpeechPhrases {
 public:
  virtual ~SpeechPhrases() = default;
  virtual QCoro::Task<QStringList> phrases() = 0;
};

// The active account's category names of every kind and its best rated movie and series titles,
// read when asked; none without an active account. While the adult filter is on, its categories
// and their titles are left out.
class CatalogSpeechPhrases final : public SpeechPhrases {
 public:
  // How many of the best rated movies, and of the best rated series, are named.
  static constexpr qint64 kPopularTitles = 40;

  CatalogSpeechPhrases(std::shared_ptr<CatalogRepository> catalog,
                       std::shared_ptr<Observable<std::optional<QString>>> activeAccountId,
                       std::shared_ptr<AppSettingsController> settings);

  QCoro::Task<QStringList> phrases() override;

 private:
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<AppSettingsController> settings_;
};

extern const Provider<SpeechPhrases> speechPhrasesProvider;

}  // namespace zelvo

#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "data/db/rows.h"
#include "support/http_test_server.h"

namespace zelvo::testing {

class ScreenStage;

// The guide's world on a stage: its own folders and in-memory secrets, a playlist account whose
// guide sources are served from 127.0.0.1, and a lineup of ten channels in six categories with a
// schedule of programmes that runs all day. When it goes, it lets held answers go and waits for the
// refreshes it started to end, before their controller goes.
class GuideScene : public QObject {
 public:
  explicit GuideScene(ScreenStage& stage);
  ~GuideScene() override;

  static GuideScene& prepare(ScreenStage& stage);

  // A playlist account with `sources` guide addresses of the server, made active unless `active`
  // is false.
  Account addAccount(const QString& name, int sources = 2, bool active = true);
  // The lineup's categories and channels for the account.
  void addLineup(const Account& account);
  // The lineup's programmes that overlap `from` to `to`, written straight into the database.
  void writeGuide(const Account& account, const QDateTime& from, const QDateTime& to);
  // The same programmes served by the guide sources, each channel by one of them in turn.
  void serveGuide(const QDateTime& from, const QDateTime& to);
  // Source `index` answers 404.
  void failSource(int index);
  // Source `index` holds its answer until the scene goes.
  void stallSource(int index);

  // The lineup's programmes of one channel (by its guide id) overlapping `from` to `to`.
  QList<EpgProgramme> programmesOf(const QString& guideId, const QDateTime& from,
                                   const QDateTime& to) const;
  // The lineup's channel with that id.
  Channel channelOf(const Account& account, const QString& channelId) const;

  HttpTestServer server;

 private:
  QString sourcePath(int index) const;

  ScreenStage& stage_;
  int sources_ = 0;
};

// The guide over days of programmes, the guide of an account without any, a refresh under way,
// the day's programmes on their way, and the details of a programme on air (the panel of a wide
// window, the sheet of a narrow one).
QVariantMap prepareGuideScreen(ScreenStage& stage);
QVariantMap prepareEmptyGuide(ScreenStage& stage);
QVariantMap prepareUpdatingGuide(ScreenStage& stage);
QVariantMap prepareLoadingGuide(ScreenStage& stage);
QVariantMap prepareGuideDetails(ScreenStage& stage);

}  // namespace zelvo::testing

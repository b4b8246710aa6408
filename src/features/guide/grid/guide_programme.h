#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

#include "data/db/rows.h"

namespace zelvo {

// A programme of the guide with the channel of its row, as a tapped block hands it on: what the
// programme's details show and play. Texts the programme lacks are empty; `valid` is false for
// none.
struct GuideProgramme {
  Q_GADGET
  QML_VALUE_TYPE(guideProgramme)
  Q_PROPERTY(bool valid READ valid CONSTANT)
  Q_PROPERTY(QString channelId READ channelId CONSTANT)
  Q_PROPERTY(QString channelName READ channelName CONSTANT)
  Q_PROPERTY(QString channelLogo READ channelLogo CONSTANT)
  // Empty for a channel without a number.
  Q_PROPERTY(QString channelNumber READ channelNumber CONSTANT)
  // The guide channel id of the programme (EpgProgramme::channelId).
  Q_PROPERTY(QString guideId READ guideId CONSTANT)
  Q_PROPERTY(QString title READ title CONSTANT)
  Q_PROPERTY(QString description READ description CONSTANT)
  Q_PROPERTY(QString category READ category CONSTANT)
  Q_PROPERTY(QString image READ image CONSTANT)
  Q_PROPERTY(QDateTime start READ start CONSTANT)
  Q_PROPERTY(QDateTime stop READ stop CONSTANT)
  // The rows themselves: a Channel and an EpgProgramme.
  Q_PROPERTY(QVariant channelRow READ channelRow CONSTANT)
  Q_PROPERTY(QVariant programmeRow READ programmeRow CONSTANT)

 public:
  Channel channel;
  EpgProgramme programme;

  bool valid() const { return !channel.id.isEmpty(); }
  QString channelId() const { return channel.id; }
  QString channelName() const { return channel.name; }
  QString channelLogo() const { return channel.logo.value_or(QString()); }
  QString channelNumber() const {
    return channel.number ? QString::number(*channel.number) : QString();
  }
  QString guideId() const { return programme.channelId; }
  QString title() const { return programme.title; }
  QString description() const { return programme.description.value_or(QString()); }
  QString category() const { return programme.category.value_or(QString()); }
  QString image() const { return programme.image.value_or(QString()); }
  QDateTime start() const { return programme.start; }
  QDateTime stop() const { return programme.stop; }
  QVariant channelRow() const { return QVariant::fromValue(channel); }
  QVariant programmeRow() const { return QVariant::fromValue(programme); }

  friend bool operator==(const GuideProgramme&, const GuideProgramme&) = default;
};

}  // namespace zelvo

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

#include "data/sources/epg/xml_event_reader.h"
#include "data/sources/epg/xmltv_records.h"

namespace zelvo {

// The streaming state of one guide parse: turns XML events into channel records and the wanted
// programmes. Whether a programme is wanted is decided at its start tag, so nothing of an
// unwanted programme is kept.
class XmltvBuilder : public XmlEventSink {
 public:
  explicit XmltvBuilder(XmltvFilter filter) : filter_(std::move(filter)) {}

  void startElement(const XmlStartTag& tag) override;
  void endElement(QStringView name) override;
  bool wantsText() const override { return textTarget_.has_value(); }
  void text(QStringView piece) override;

  bool sawTv() const { return sawTv_; }
  XmltvResult result() const { return {channels_, programmes_}; }

 private:
  enum class TextTarget { DisplayName, Title, Desc, Category };

  struct CurrentChannel {
    std::optional<QString> id;
    QList<QString> displayNames;
    std::optional<QString> icon;
  };

  struct CurrentProgramme {
    bool inside = false;
    bool wanted = false;
    GuideEntry entry;  // its title null until a non-empty title is read
  };

  static std::optional<TextTarget> targetNamed(QStringView name);
  bool isTextTarget(QStringView name) const;
  void endText();
  void startProgramme(const XmlStartTag& tag);
  bool isWantedChannel(const QString& channelId) const;
  bool overlapsWindow(const QDateTime& start, const QDateTime& stop) const;
  // The channel id as a text, shared by the runs of programmes of one channel that guides hold.
  Utf8Text sharedChannelId(const QString& channelId);
  void beginText(TextTarget target);
  Utf8Text shortenedDescription(QStringView desc) const;
  void endChannel();
  void endProgramme();

  XmltvFilter filter_;
  QList<XmltvChannel> channels_;
  QList<GuideEntry> programmes_;
  bool sawTv_ = false;
  CurrentChannel channel_;
  CurrentProgramme programme_;
  std::optional<TextTarget> textTarget_;
  QString text_;
  std::pair<QString, Utf8Text> lastChannelId_;
};

}  // namespace zelvo

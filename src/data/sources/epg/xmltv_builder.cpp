#include "data/sources/epg/xmltv_builder.h"

#include "core/text/white_space.h"
#include "data/models/catalog_text.h"
#include "data/sources/epg/xmltv_parser.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Text collected for one element beyond this many characters is dropped, so that a hostile guide
// cannot make one text grow without bound.
constexpr qsizetype kMaxCollectedText = 1024 * 1024;

std::optional<QString> trimmedLower(const std::optional<QString>& text) {
  if (!text) {
    return std::nullopt;
  }
  return trimmed(*text).toLower();
}

std::optional<QDateTime> timeAttribute(const XmlStartTag& tag, QStringView name) {
  const std::optional<QString> text = tag.attribute(name);
  return text ? XmltvParser::parseTime(*text) : std::nullopt;
}

}  // namespace

std::optional<XmltvBuilder::TextTarget> XmltvBuilder::targetNamed(QStringView name) {
  if (name == u"display-name") {
    return TextTarget::DisplayName;
  }
  if (name == u"title") {
    return TextTarget::Title;
  }
  if (name == u"desc") {
    return TextTarget::Desc;
  }
  if (name == u"category") {
    return TextTarget::Category;
  }
  return std::nullopt;
}

void XmltvBuilder::startElement(const XmlStartTag& tag) {
  const QStringView name = tag.name;
  if (name == u"tv") {
    sawTv_ = true;
  } else if (name == u"channel") {
    channel_ = {trimmedLower(tag.attribute(u"id")), {}, std::nullopt};
    if (tag.selfClosing) {
      endChannel();
    }
  } else if (name == u"icon" && programme_.inside) {
    if (programme_.wanted && programme_.entry.image.isNull()) {
      programme_.entry.image = textOrNull(tag.attribute(u"src"));
    }
  } else if (name == u"icon" && channel_.id) {
    if (!channel_.icon) {
      channel_.icon = tag.attribute(u"src");
    }
  } else if (name == u"display-name" && channel_.id) {
    beginText(TextTarget::DisplayName);
  } else if (name == u"programme") {
    startProgramme(tag);
  } else if (programme_.inside && programme_.wanted) {
    if (name == u"title" && programme_.entry.title.isNull()) {
      beginText(TextTarget::Title);
    } else if (name == u"desc" && programme_.entry.desc.isNull()) {
      beginText(TextTarget::Desc);
    } else if (name == u"category" && programme_.entry.category.isNull()) {
      beginText(TextTarget::Category);
    }
  }
  if (tag.selfClosing && isTextTarget(name)) {
    // An empty text element: ending it at once leaves its field none.
    endElement(name);
  }
}

void XmltvBuilder::startProgramme(const XmlStartTag& tag) {
  programme_ = {};
  programme_.inside = true;
  const std::optional<QString> channelId = trimmedLower(tag.attribute(u"channel"));
  if (channelId && isWantedChannel(*channelId)) {
    // Times are read only for the channels that are wanted.
    const std::optional<QDateTime> start = timeAttribute(tag, u"start");
    const std::optional<QDateTime> stop = timeAttribute(tag, u"stop");
    if (start && stop && overlapsWindow(*start, *stop)) {
      programme_.wanted = true;
      programme_.entry.channelId = sharedChannelId(*channelId);
      programme_.entry.start = *start;
      programme_.entry.stop = *stop;
    }
  }
  if (tag.selfClosing) {
    endProgramme();
  }
}

Utf8Text XmltvBuilder::sharedChannelId(const QString& channelId) {
  if (lastChannelId_.second.isNull() || lastChannelId_.first != channelId) {
    lastChannelId_ = {channelId, Utf8Text(channelId)};
  }
  return lastChannelId_.second;
}

bool XmltvBuilder::isWantedChannel(const QString& channelId) const {
  return !filter_.channelIds || filter_.channelIds->contains(channelId);
}

bool XmltvBuilder::overlapsWindow(const QDateTime& start, const QDateTime& stop) const {
  return (!filter_.from || stop > *filter_.from) && (!filter_.to || start < *filter_.to);
}

bool XmltvBuilder::isTextTarget(QStringView name) const {
  return textTarget_ && targetNamed(name) == textTarget_;
}

void XmltvBuilder::endElement(QStringView name) {
  if (isTextTarget(name)) {
    endText();
  } else if (name == u"channel") {
    endChannel();
  } else if (name == u"programme") {
    endProgramme();
  }
}

void XmltvBuilder::endText() {
  const TextTarget target = *textTarget_;
  const QString text = target == TextTarget::Desc ? catalogProse(text_) : catalogLine(text_);
  if (!text.isEmpty()) {
    switch (target) {
      case TextTarget::DisplayName:
        channel_.displayNames.append(text);
        break;
      case TextTarget::Title:
        programme_.entry.title = text;
        break;
      case TextTarget::Desc:
        programme_.entry.desc = shortenedDescription(text);
        break;
      case TextTarget::Category:
        programme_.entry.category = text;
        break;
    }
  }
  textTarget_.reset();
  text_.clear();
}

void XmltvBuilder::text(QStringView piece) {
  const qsizetype room = kMaxCollectedText - text_.size();
  text_.append(piece.first(std::min(room, piece.size())));
}

void XmltvBuilder::beginText(TextTarget target) {
  textTarget_ = target;
  text_.clear();
}

Utf8Text XmltvBuilder::shortenedDescription(QStringView desc) const {
  if (desc.size() <= filter_.descriptionLimit) {
    return desc;
  }
  QStringView kept = desc.first(filter_.descriptionLimit);
  while (!kept.isEmpty() && isTrimmedSpace(kept.back().unicode())) {
    kept.chop(1);
  }
  return QString(kept + u"\u2026"_s);
}

void XmltvBuilder::endChannel() {
  if (channel_.id && !channel_.id->isEmpty()) {
    channels_.append({*channel_.id, channel_.displayNames, channel_.icon});
  }
  channel_.id.reset();
}

void XmltvBuilder::endProgramme() {
  if (programme_.wanted && programme_.entry.stop > programme_.entry.start) {
    GuideEntry entry = std::move(programme_.entry);
    if (entry.title.isNull()) {
      entry.title = QString();  // present and empty when the guide gives none
    }
    programmes_.append(std::move(entry));
  }
  programme_.inside = false;
  programme_.wanted = false;
}

}  // namespace zelvo

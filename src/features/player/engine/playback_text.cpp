#include "features/player/engine/playback_text.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace zelvo {

bool isPlaybackErrorLine(QStringView prefix, QStringView text) {
  const QStringView line = text.trimmed();
  if (line.isEmpty()) {
    return false;
  }
  // libmpv tries the next decoder after this; and it plays on without sound when no sound
  // device opens.
  if (line.startsWith(u"Could not open codec") ||
      line.startsWith(u"Could not open/initialize audio device")) {
    return false;
  }
  // libmpv follows some reasons with a hint for its own command line ("Use the --… option"),
  // which means nothing to our users.
  static const QRegularExpression kCommandLineOption(QStringLiteral(R"((^|[\s'"(])--[a-z])"));
  if (kCommandLineOption.match(line).hasMatch()) {
    return false;
  }
  if (prefix == u"ffmpeg") {
    return line.startsWith(u"tcp:");
  }
  return prefix == u"file" || prefix == u"stream" || prefix == u"cplayer" || prefix == u"vd" ||
         prefix == u"ad";
}

bool isPlayableScheme(const QString& address) {
  static const QStringList kSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                    QStringLiteral("udp"), QStringLiteral("rtp")};
  return kSchemes.contains(QUrl(address).scheme().toLower());
}

QString withLowerCaseScheme(const QString& address) {
  const qsizetype colon = address.indexOf(u':');
  if (colon <= 0) {
    return address;
  }
  return address.first(colon).toLower() + address.sliced(colon);
}

QString unplayableAddressText() {
  return QStringLiteral(
      "This address cannot be played: only http, https, udp and rtp are allowed.");
}

QString endedEarlyText() {
  return QStringLiteral("The stream ended before the end of the video.");
}

QList<QByteArray> headerFieldLines(const std::map<QString, QString>& fields) {
  const auto holdsControl = [](const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) {
      return character.category() == QChar::Other_Control;
    });
  };
  QList<QByteArray> lines;
  for (const auto& [name, value] : fields) {
    if (!name.isEmpty() && !holdsControl(name) && !holdsControl(value)) {
      lines.append((name + u": " + value).toUtf8());
    }
  }
  return lines;
}

}  // namespace zelvo

#include "shared/widgets/media/channel_logo.h"

#include <QStringList>
#include <cstdint>

namespace zelvo {
namespace {

constexpr qreal kLargeLogoSide = 40;
constexpr qreal kLargeLogoRadius = 12;
constexpr qreal kSmallLogoRadiusFactor = 0.27;

// The first code point of `word`, upper-cased.
QString firstUpper(QStringView word) {
  const qsizetype length = word.front().isHighSurrogate() && word.size() > 1 ? 2 : 1;
  return word.first(length).toString().toUpper();
}

// The first two code points of `word`, or its only one.
QStringView firstTwo(QStringView word) {
  qsizetype end = 0;
  for (int taken = 0; taken < 2 && end < word.size(); ++taken) {
    end += word[end].isHighSurrogate() && end + 1 < word.size() ? 2 : 1;
  }
  return word.first(end);
}

// One or two ASCII decimal digits, as a channel's trailing number ("Sport 2", "News 24").
bool isShortNumber(QStringView word) {
  if (word.isEmpty() || word.size() > 2) {
    return false;
  }
  for (const QChar c : word) {
    if (c < u'0' || c > u'9') {
      return false;
    }
  }
  return true;
}

QList<QStringView> wordsOf(QStringView name) {
  QList<QStringView> words;
  qsizetype start = -1;
  for (qsizetype i = 0; i <= name.size(); ++i) {
    const bool space = i == name.size() || name[i].isSpace();
    if (space && start >= 0) {
      words.append(name.sliced(start, i - start));
      start = -1;
    } else if (!space && start < 0) {
      start = i;
    }
  }
  return words;
}

}  // namespace

const LogoGradient& gradientFor(QStringView name) {
  std::uint32_t hash = 0;
  for (const QChar unit : name) {
    hash = (hash * 31 + unit.unicode()) & 0x7FFFFFFFu;
  }
  return kLogoPalette[hash % kLogoPalette.size()];
}

QString initialsOf(QStringView name) {
  const QList<QStringView> words = wordsOf(name);
  if (words.isEmpty()) {
    return {};
  }
  if (words.size() >= 2) {
    const QStringView last = words.back();
    return firstUpper(words[0]) + (isShortNumber(last) ? last.toString() : firstUpper(words[1]));
  }
  return firstTwo(words[0]).toString().toUpper();
}

qreal channelLogoRadius(qreal size) {
  return size >= kLargeLogoSide ? kLargeLogoRadius : kSmallLogoRadiusFactor * size;
}

}  // namespace zelvo

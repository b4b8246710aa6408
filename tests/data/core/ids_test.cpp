#include "data/core/ids.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <cstdint>

#include "data/core/stable_id_hash.h"
#include "support/utf8_text_printer.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

struct StableIdCase {
  QString text;
  QString id;
};

TEST(StableIdTest, WritesTheHashAsPaddedSignedHex) {
  const StableIdCase cases[] = {
      {u""_s, u"-340d631b7bdddcdb"_s},
      {u"abc"_s, u"-18e05de6fabea8b5"_s},
      {u"aa"_s, u"089c4307b54596b7"_s},   // positive: zero-padded to 16 digits
      {u"b0a"_s, u"0-66d8e6ed4efb76"_s},  // short negative: the padding goes before the sign
      {u"Sports HD"_s, u"-695539be838252fe"_s},
      // Hashed as two UTF-16 code units, not as four UTF-8 bytes ("-100f8c78afdfd78").
      {u"😀"_s, u"-1a1ba5f5dbe47728"_s},
      // Hashes to the smallest 64-bit value, whose magnitude has no signed counterpart.
      {u"\x0f\u7c4b\u0db6\u0f3e\u037a?"_s, u"-8000000000000000"_s},
  };
  for (const auto& [text, id] : cases) {
    EXPECT_EQ(stableId(text), id) << text.toStdString();
  }
}

TEST(StableIdHashTest, HashesPiecesIntoTheStableIdOfTheirJoinedText) {
  const QString inputs[] = {u""_s, u"a"_s, u"live|News|null"_s, u"series|Ünï|Drama"_s,
                            u"episode|x|-3|2147483647|T"_s};
  for (const QString& input : inputs) {
    SCOPED_TRACE(input.toStdString());
    StableIdHash hash;
    for (const QStringView piece : QStringView(input).split(u'|')) {
      if (piece.data() != input.data()) {
        hash.add(u'|');
      }
      hash.add(piece);
    }
    EXPECT_EQ(StableIdHash::idOf(hash.value()), stableId(input));
  }
  // Short and negative magnitudes are padded to sixteen characters before any sign.
  for (const std::uint64_t value :
       {std::uint64_t(0), std::uint64_t(0xabc), ~std::uint64_t(0), std::uint64_t(1) << 63}) {
    SCOPED_TRACE(value);
    const QString id = StableIdHash::idOf(value).toString();
    EXPECT_GE(id.size(), 16);
    const bool negative = (value >> 63) != 0;
    const std::uint64_t magnitude = negative ? ~value + 1 : value;
    const QString digits = (negative ? u"-"_s : QString()) + QString::number(magnitude, 16);
    EXPECT_EQ(id, digits.rightJustified(16, u'0'));
  }
  StableIdHash numbers;
  numbers.addNumber(-2147483647 - 1).add(u'|').addNumber(0).add(u'|').addNumber(42);
  EXPECT_EQ(StableIdHash::idOf(numbers.value()), stableId(u"-2147483648|0|42"_s));
}

TEST(NewIdTest, IsThirtyTwoLowerCaseHexDigitsAndFresh) {
  QSet<QString> seen;
  for (int i = 0; i < 200; ++i) {
    const QString id = newId();
    ASSERT_EQ(id.size(), 32) << id.toStdString();
    for (const QChar c : id) {
      EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')) << id.toStdString();
    }
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 200);
}

struct AdultCase {
  QString name;
  bool adult;
};

TEST(LooksAdultTest, MatchesAdultMarkersAnywhereWithoutLetterCase) {
  const AdultCase cases[] = {
      {u"XXX Movies"_s, true},
      {u"Adult"_s, true},
      {u"Adults 18+"_s, true},
      {u"18 +"_s, true},
      {u"+18 Channels"_s, true},
      {u"+ 18"_s, true},
      {u"Pornography"_s, true},
      {u"VOD | FOR ADULTS"_s, true},
      {u"قنوات للكبار"_s, true},
      {u"أفلام إباحي"_s, true},
      {u"Movies (18\u00A0+)"_s, true},  // no-break space counts as white space
      {u"Movies 18\u3000+"_s, true},
      {u"Kids"_s, false},
      {u"Top 180"_s, false},
      {u"A18+"_s, false},  // no word start before the 18
      {u"_18+"_s, false},  // "_" is a word character
      {u"+180"_s, false},  // no word end after the 18
      {u"+18a"_s, false},
      {u"18\u0085+"_s, false},  // NEL is not white space for the pattern
      {u"é18+"_s, true},        // word boundaries only know ASCII word characters
      {u""_s, false},
  };
  for (const auto& [name, adult] : cases) {
    EXPECT_EQ(looksAdult(name), adult) << name.toStdString();
  }
}

}  // namespace
}  // namespace zelvo

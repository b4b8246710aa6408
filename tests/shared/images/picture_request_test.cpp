#include "shared/images/picture_request.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(PictureRequestTest, AnIdNamesEveryPartOfTheRequestAndReadsBackAsIt) {
  const PictureRequest requests[] = {
      {.generation = 0, .source = u"assets/demo/p-avar.jpg"_s, .target = {.box = {120, 0}}},
      {.generation = 7,
       .source = u"http://h.example/a b/ü.png?x=1&y=%2F#frag"_s,
       .target = {.box = {240, 360},
                  .fit = PictureFit::contain,
                  .alignment = Qt::AlignRight | Qt::AlignBottom,
                  .radius = 28,
                  .blurSigma = 12.5}},
  };
  for (const PictureRequest& request : requests) {
    const QString id = request.id();
    SCOPED_TRACE(id.toStdString());
    EXPECT_FALSE(id.contains(u'%')) << "no URL handling may alter it";
    EXPECT_EQ(PictureRequest::fromId(id), request);
  }
}

TEST(PictureRequestTest, MalformedOrOutOfBoundsIdsNameNoRequest) {
  const QString source = PictureRequest{.source = u"assets/x.png"_s}.id().section(u'/', 6);
  const QString ids[] = {
      u""_s,
      u"0/120x0/cover/84/0/0"_s,                      // no source
      u"0/120x0/cover/84/0/0/"_s + source + u"/x"_s,  // a part too many
      u"x/120x0/cover/84/0/0/"_s + source,
      u"0/120/cover/84/0/0/"_s + source,
      u"0/-1x10/cover/84/0/0/"_s + source,
      u"0/16385x10/cover/84/0/0/"_s + source,
      u"0/120x0/stretch/84/0/0/"_s + source,
      u"0/120x0/cover/10000/0/0/"_s + source,  // not an alignment
      u"0/120x0/cover/84/nan/0/"_s + source,
      u"0/120x0/cover/84/0/-1/"_s + source,
      u"0/120x0/cover/84/0/inf/"_s + source,
      u"0/120x0/cover/84/0/0/!!"_s,
  };
  for (const QString& id : ids) {
    EXPECT_EQ(PictureRequest::fromId(id), std::nullopt) << id.toStdString();
  }
}

}  // namespace
}  // namespace zelvo

/*
 * Feeds a table of source strings through classifyImageSource and compares the kind and location
 * of each result. Accepted strings turn into a resource path under the zelvo prefix or a web
 * address in encoded form, while the others must match one shared refused value. The empty string
 * stands apart: it expects a default-built ImageSource.
 */
#include "data/images/image_source.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

TEST(ImageSourceTest, OpensOnlyOwnAssetsAndWebAddressesWithAHost) {
  struct Case {
    QString source;
    ImageSource expected;
  };
  // A refusal carries an empty location, so none of the rejected string reaches whoever opens the
  // image.
  const ImageSource refused{.kind = ImageSourceKind::refused, .location = {}};
  const Case cases[] = {
      {u""_s, {}},
      {u"assets/onboarding/p-neon.jpg"_s,
       {ImageSourceKind::asset, u":/zelvo/assets/onboarding/p-neon.jpg"_s}},
      {u"http://cdn.example.com/logos/news%201.png"_s,
       {ImageSourceKind::network, u"http://cdn.example.com/logos/news%201.png"_s}},
      {u"HTTPS://Cdn.Example.com/a.png?w=2"_s,
       {ImageSourceKind::network, u"https://cdn.example.com/a.png?w=2"_s}},
      // Playlists often write spaces and bars as they are: they are encoded, not refused.
      {u"http://logos.example.invalid/Sky Sports 1.png"_s,
       {ImageSourceKind::network, u"http://logos.example.invalid/Sky%20Sports%201.png"_s}},
      {u"http://logos.example.invalid/a|b.png?size=s|m"_s,
       {ImageSourceKind::network, u"http://logos.example.invalid/a%7Cb.png?size=s%7Cm"_s}},
      {u"https://img.example.invalid/posters/{id} \"x\".jpg"_s,
       {ImageSourceKind::network, u"https://img.example.invalid/posters/%7Bid%7D%20%22x%22.jpg"_s}},
      // Assets stay inside the asset folder.
      {u"assets/../secret.png"_s, refused},
      {u"assets/demo/../../x.png"_s, refused},
      {u"assets//etc/hostname"_s, refused},
      {u"assets/./x.png"_s, refused},
      {u"assets/a\\..\\b.png"_s, refused},
      {u"assets/"_s, refused},
      {u"assets/demo/"_s, refused},
      // Playlists are hostile: nothing but http(s) with a host is ever opened.
      {u"file:///etc/hostname"_s, refused},
      {u"qrc:/x.png"_s, refused},
      {u"data:image/png;base64,iVBORw0KGgo="_s, refused},
      {u"\\\\host\\share\\a.png"_s, refused},
      {u"file://host/share/a.png"_s, refused},
      {u"//host/a.png"_s, refused},
      {u"logo.png"_s, refused},
      {u"/usr/share/logo.png"_s, refused},
      {u"http:///a.png"_s, refused},
      {u"https://"_s, refused},
      {u"http:\\\\host\\a.png"_s, refused},
      {u"ftp://host/a.png"_s, refused},
      {u"javascript:alert(1)"_s, refused},
      {u" http://host/a.png"_s, refused},
      // Encoding what must be never lets another scheme or a missing host through.
      {u"file:///Sky Sports 1.png"_s, refused},
      {u"ftp://host/a b.png"_s, refused},
      {u"http:///a b.png"_s, refused},
      {u"http://bad host/a.png"_s, refused},
      {u"http://a|b/c.png"_s, refused},
      {u"assets/Sky Sports.png/../../x"_s, refused},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.source.toStdString());
    const ImageSource source = classifyImageSource(row.source);
    // The cast to int lets a failure print the kind as a number.
    EXPECT_EQ(int(source.kind), int(row.expected.kind));
    // Null and empty QStrings both convert to "", so this comparison does not tell them apart.
    EXPECT_EQ(source.location.toStdString(), row.expected.location.toStdString());
  }
}

}  // namespace
}  // namespace zelvo

#include "support/screen_catalog.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

ScreenSource supportFile(const QString& path) {
  return ScreenSource::file(
      QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_SUPPORT_DIR) + u'/' + path));
}

}  // namespace

// A screen joins the lane with one line here, e.g.
//   {u"live-tv"_s, ScreenSource::type(u"LiveScreen"_s), &prepareLiveScreen},
std::vector<CatalogScreen> screenCatalog() {
  return {
      {u"type-specimen"_s, supportFile(u"specimen/TypeSpecimen.qml"_s)},
      // Too many tiles for a phone's height: shown at the medium and expanded sizes.
      {u"icon-sheet"_s,
       supportFile(u"specimen/IconSheet.qml"_s),
       {},
       {kMediumWindow, kExpandedWindow}},
      {u"button-gallery"_s, supportFile(u"specimen/ButtonGallery.qml"_s)},
      {u"field-gallery"_s, supportFile(u"specimen/FieldGallery.qml"_s)},
      {u"selection-gallery"_s, supportFile(u"specimen/SelectionGallery.qml"_s)},
      {u"progress-gallery"_s, supportFile(u"specimen/ProgressGallery.qml"_s)},
      {u"badge-gallery"_s, supportFile(u"specimen/BadgeGallery.qml"_s)},
      {u"effects-gallery"_s, supportFile(u"specimen/EffectsGallery.qml"_s)},
      {u"root-view"_s, ScreenSource::type(u"ZelvoApp"_s)},
  };
}

}  // namespace zelvo::testing

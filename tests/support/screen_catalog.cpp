#include "support/screen_catalog.h"

#include "support/specimen/media_gallery_setup.h"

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
      {u"dialog-gallery"_s, supportFile(u"specimen/DialogGallery.qml"_s)},
      {u"sheet-gallery"_s, supportFile(u"specimen/SheetGallery.qml"_s)},
      {u"snack-gallery"_s, supportFile(u"specimen/SnackGallery.qml"_s)},
      {u"navigation-gallery"_s, supportFile(u"specimen/NavigationGallery.qml"_s)},
      {u"list-gallery"_s, supportFile(u"specimen/ListGallery.qml"_s)},
      {u"media-gallery"_s, supportFile(u"specimen/MediaGallery.qml"_s), &prepareMediaGallery},
      {u"root-view"_s, ScreenSource::type(u"ZelvoApp"_s)},
  };
}

}  // namespace zelvo::testing

#include "app/routing/root_view_model.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/settings/settings_providers.h"

namespace zelvo {
namespace {

// Routes whose screens have a name in the catalogue; the others show their route's name.
constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 7> kScreenTitles{{
    {u"search", u"search"},
    {u"movieDetails", u"movie"},
    {u"seriesDetails", u"seriesKind"},
    {u"parentalSettings", u"parentalControls"},
    {u"pin", u"enterPin"},
    {u"devFoundations", u"designFoundations"},
    {u"devGallery", u"componentGallery"},
}};

}  // namespace

QString screenTitleMessage(const QString& routeName) {
  for (const auto& [route, message] : kScreenTitles) {
    if (routeName == QStringView(route.data(), qsizetype(route.size()))) {
      return QString::fromUtf16(message.data(), qsizetype(message.size()));
    }
  }
  return {};
}

void RootViewModel::onAttached(Providers& providers) {
  providers.get(appSettingsProvider)
      .watchField(this, &AppSettings::theme, [this](PlayerTheme theme) {
        const bool pureBlack = theme == PlayerTheme::amoled;
        if (pureBlack != pureBlack_) {
          pureBlack_ = pureBlack;
          Q_EMIT pureBlackChanged();
        }
      });
}

}  // namespace zelvo

#include "features/settings/settings_sections.h"

#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QList<SettingsSection> settingsSections(const AppLocalizations& l10n, bool withGuide) {
  QList<SettingsSection> sections{
      {u"general"_s,
       l10n.general(),
       {{u"language"_s, l10n.language()},
        {u"startScreen"_s, l10n.settingsStartScreen()},
        {u"autoplayNext"_s, l10n.autoPlayNextEpisode()}}},
      {u"playback"_s,
       l10n.playbackAndPlayer(),
       {{u"preferredPlayer"_s, l10n.preferredPlayer()},
        {u"hardwareDecoding"_s, l10n.settingsHardwareDecoding()},
        {u"audioLanguage"_s, l10n.audioLanguage()},
        {u"subtitles"_s, l10n.subtitleSettings()},
        {u"defaultQuality"_s, l10n.settingsDefaultQuality()}}},
      {u"appearance"_s, l10n.appearance(), {{u"theme"_s, l10n.settingsTheme()}}},
  };
  if (withGuide) {
    sections.append({u"guide"_s,
                     l10n.tvGuideEpg(),
                     {{u"guideSources"_s, l10n.epgSources()},
                      {u"guideRefresh"_s, l10n.epgRefresh()},
                      {u"guideShift"_s, l10n.guideTimeShift()}}});
  }
  sections += QList<SettingsSection>{
      {u"playlist"_s, l10n.playlist(), {{u"autoUpdate"_s, l10n.settingsAutoUpdatePlaylist()}}},
      {u"security"_s,
       l10n.securityAndAccounts(),
       {{u"parental"_s, l10n.parentalControls()}, {u"accounts"_s, l10n.manageIptvAccounts()}}},
      {u"storage"_s, l10n.storage(), {{u"cache"_s, l10n.cache()}}},
      {u"about"_s,
       l10n.about(),
       {{u"version"_s, l10n.version()}, {u"legal"_s, l10n.legalNotice()}}},
  };
  return sections;
}

QList<SettingsSection> matchingSections(const QList<SettingsSection>& sections,
                                        const QString& query) {
  const QString needle = query.trimmed().toLower();
  if (needle.isEmpty()) {
    return sections;
  }
  QList<SettingsSection> shown;
  for (const SettingsSection& section : sections) {
    if (section.title.toLower().contains(needle)) {
      shown.append(section);
      continue;
    }
    QList<SettingsEntry> entries;
    for (const SettingsEntry& entry : section.entries) {
      if (entry.key.toLower().contains(needle)) {
        entries.append(entry);
      }
    }
    if (!entries.isEmpty()) {
      shown.append({section.id, section.title, entries});
    }
  }
  return shown;
}

QStringList sectionIds(const QList<SettingsSection>& sections) {
  QStringList ids;
  for (const SettingsSection& section : sections) {
    ids.append(section.id);
  }
  return ids;
}

QStringList entryIds(const QList<SettingsSection>& sections) {
  QStringList ids;
  for (const SettingsSection& section : sections) {
    for (const SettingsEntry& entry : section.entries) {
      ids.append(entry.id);
    }
  }
  return ids;
}

}  // namespace zelvo

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/json/json_value.h"
#include "data/settings/app_settings.h"
#include "data/settings/preferences_store.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// How AppSettings is kept in the preferences store: one key per field, enumerations by their
// value's name, the nullable texts left out when they are none.

// The nineteen keys, in field order: the store's allow-list.
const QStringList& settingsKeys();

// Opens the preferences file "preferences.json" in `folder` (the application support folder),
// limited to the settings keys; the folder is made on the first save.
QCoro::Task<std::shared_ptr<PreferencesStore>> openPreferences(const QString& folder);

// The settings held by the store. An absent key, a value of another type and an enumeration text
// that names no value exactly (case included) all give the field's default.
AppSettings readSettings(const PreferencesStore& store);

// Every key of `settings`, in field order, without the nullable fields that are none.
JsonObject settingsToJson(const AppSettings& settings);

}  // namespace zelvo

/*
 * Wraps a QSettings object it owns, telling an absent key from a stored value on reading. Each
 * change goes into the settings object first and is then synced by flush(), so a storage error
 * surfaces in the call that made the change.
 */
#include "core/services/local/preference_store.h"

#include "core/exceptions/preference_store_exception.h"

#include <QSettings>

PreferenceStore::PreferenceStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::openDefault() {
    return std::make_unique<PreferenceStore>(
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QStringLiteral("Pelnari"), QStringLiteral("PelnariChat")));
}

std::optional<QString> PreferenceStore::getString(const QString& key) const {
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> PreferenceStore::getBool(const QString& key) const {
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // INI files and the registry give booleans back as text.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The comparison is exact: "true" gives true, while "True" or "1" gives false rather than
    // none.
    return value.toString() == QLatin1String("true");
}

void PreferenceStore::setString(const QString& key, const QString& value) {
    m_settings->setValue(key, value);
    flush(QStringLiteral("writing"), key);
}

void PreferenceStore::setBool(const QString& key, bool value) {
    m_settings->setValue(key, value);
    flush(QStringLiteral("writing"), key);
}

void PreferenceStore::remove(const QString& key) {
    m_settings->remove(key);
    flush(QStringLiteral("removing"), key);
}

// The status is checked after sync(), which does the actual writing. A throw does not undo the
// change already made in m_settings.
void PreferenceStore::flush(const QString& action, const QString& key) {
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw PreferenceStoreException(
            QStringLiteral("preferences: %1 \"%2\" failed: the file cannot be written")
                .arg(action, key));
}

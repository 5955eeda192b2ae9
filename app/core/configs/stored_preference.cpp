/*
 * Each call opens its own default QSettings, so the application's organisation and name must be
 * set before the first read or write.
 */
#include "core/configs/stored_preference.h"

#include <QSettings>

std::optional<QString> readStoredPreference(const QString& key) {
    const QSettings settings;
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(key);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void writeStoredPreference(const QString& key, const QString& value) {
    QSettings settings;
    settings.setValue(key, value);
    // Writes at once, so that the status below can show a failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning("preference \"%s\" could not be stored", qUtf8Printable(key));
}

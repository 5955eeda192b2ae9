#pragma once

#include <QString>
#include <memory>
#include <optional>

class QSettings;

// The user's plain preferences over QSettings. Reads answer at once from the loaded settings;
// writes are flushed at once and throw PreferenceStoreException when that fails. Never holds
// secrets: those belong to the secure store.
class PreferenceStore {
public:
    explicit PreferenceStore(std::unique_ptr<QSettings> settings);
    ~PreferenceStore();

    // The preferences of the app in the platform's usual place for the current user.
    static std::unique_ptr<PreferenceStore> openDefault();

    std::optional<QString> getString(const QString& key) const;
    // True only for a stored boolean true (or its text form); none when absent.
    std::optional<bool> getBool(const QString& key) const;

    void setString(const QString& key, const QString& value);
    void setBool(const QString& key, bool value);
    void remove(const QString& key);

private:
    void flush(const QString& action, const QString& key);

    std::unique_ptr<QSettings> m_settings;
};

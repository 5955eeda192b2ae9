#pragma once

#include <QString>

class PreferenceStore;

// What the update prompt remembers between starts: a version the user chose to skip, and the
// time and version of the last prompt. Start-up forgets all three so every start may prompt
// again.
class UpdatePromptMemory {
public:
    static inline const QString skippedVersionKey = QStringLiteral("updateSkippedVersion");
    static inline const QString lastPromptTimeKey = QStringLiteral("updateLastPromptTime");
    static inline const QString lastPromptVersionKey = QStringLiteral("updateLastPromptVersion");

    explicit UpdatePromptMemory(PreferenceStore& preferences);

    // Throws PreferenceStoreException when the preferences cannot be written.
    void clear();

private:
    PreferenceStore& m_preferences;
};

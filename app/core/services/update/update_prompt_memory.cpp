/*
 * Drops the stored prompt keys, calling remove only for those that getString finds, so absent ones
 * cause no removal.
 */
#include "core/services/update/update_prompt_memory.h"

#include "core/services/local/preference_store.h"

UpdatePromptMemory::UpdatePromptMemory(PreferenceStore& preferences)
    : m_preferences(preferences) {}

void UpdatePromptMemory::clear() {
    for (const QString& key : {skippedVersionKey, lastPromptTimeKey, lastPromptVersionKey}) {
        if (m_preferences.getString(key))
            m_preferences.remove(key);
    }
}

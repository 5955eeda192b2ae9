/*
 * Clears the stored update prompt memory through a preference store that the step opens and owns
 * itself. The clearing takes the store by reference, so it also works on a store some other caller
 * owns.
 */
#include "core/services/local/preference_store.h"
#include "core/services/update/update_prompt_memory.h"
#include "core/utils/detached_task.h"
#include "core/utils/error_logger.h"
#include "main/steps/startup_steps.h"

void clearUpdatePrompt(PreferenceStore& preferences) {
    try {
        UpdatePromptMemory(preferences).clear();
    } catch (...) {
        ErrorLogger::instance().logError(QStringLiteral("Update prompt reset failed"),
                                         describeException(std::current_exception()));
    }
}

// Runs before the service locator exists, so it opens the preferences itself.
QCoro::Task<> resetUpdatePrompt() {
    const std::unique_ptr<PreferenceStore> preferences = PreferenceStore::openDefault();
    // The store outlives this call and is released when the coroutine ends.
    clearUpdatePrompt(*preferences);
    co_return;
}

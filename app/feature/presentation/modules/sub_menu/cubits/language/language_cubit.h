#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/language/language_state.h"

// The locale of the application: the stored language code, else "id". It never changes
// while the process runs; the app root owns the one that builds the application with it, and
// every page reaches it as `LanguageCubit.state`.
class LanguageCubit : public PELNARI_CUBIT(LanguageState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(LanguageCubit, LanguageState)
public:
    explicit LanguageCubit(QObject* parent = nullptr);

    static LanguageState storedLanguage();
};

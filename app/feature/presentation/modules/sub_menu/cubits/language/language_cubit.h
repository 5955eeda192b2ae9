#pragma once

#include "core/abstract/cubit.h"
#include "cubits/language/language_state.h"

#include <QtQml/qqmlregistration.h>

// The locale of the application: the stored language code, else "id". It never changes
// while the process runs; the app root builds the application with it.
class LanguageCubit : public Cubit<LanguageState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LanguageState state READ state NOTIFY stateChanged)
public:
    explicit LanguageCubit(QObject* parent = nullptr);

    static LanguageState storedLanguage();
};

#pragma once

#include "core/abstract/cubit.h"
#include "core/configs/qml/holder_scope.h"

#include <QtQml/qqmlregistration.h>

// Makes a state holder a QML type. A page owns one by declaring it (`FooCubit { id: foo }`):
// it is created with the page, takes its dependencies from the service locator in its
// default constructor, and is closed and destroyed with the page. Items below the one that
// declares it, in other files too, reach it typed through the type's attached form:
// `FooCubit.state.items`, `FooCubit.load()`.
#define PELNARI_STATE_HOLDER(Class, State)                                                         \
    QML_ELEMENT                                                                                    \
    QML_ATTACHED(Class)                                                                            \
    Q_PROPERTY(State state READ state NOTIFY stateChanged)                                         \
                                                                                                   \
public:                                                                                            \
    static Class* qmlAttachedProperties(QObject* object) {                                         \
        return providedHolder<Class>(object);                                                      \
    }                                                                                              \
                                                                                                   \
private:

#pragma once

#include "core/abstract/cubit_base.h"
#include "core/abstract/effect.h"
#include "core/abstract/keyed_list_model_base.h"

#include <QObject>
#include <QtQml/qqml.h>

// The QML face of the screen kit's QML-free parts, which live in app_core.

// The base of every state holder: stateChanged, effect and close() for QML and its tools.
struct CubitBaseForeign {
    Q_GADGET
    QML_FOREIGN(CubitBase)
    QML_ANONYMOUS
};

// The list models that holders expose to their pages: `holder.rows.count`, `.get(row)`.
struct KeyedListModelForeign {
    Q_GADGET
    QML_FOREIGN(KeyedListModelBase)
    QML_ANONYMOUS
};

// The payload of CubitBase::effect, read as `effect.kind`, `effect.message`, ...
struct EffectForeign {
    Q_GADGET
    QML_FOREIGN(Effect)
    QML_VALUE_TYPE(effect)
};

// The kinds of effect: Effect.ToastSuccess, Effect.Navigate, ...
namespace EffectKinds {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Effect)
QML_NAMED_ELEMENT(Effect)
} // namespace EffectKinds

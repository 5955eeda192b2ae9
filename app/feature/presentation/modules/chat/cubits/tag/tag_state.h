#pragma once

#include "core/constants/enums/function_enum.h"
#include "feature/domain/entities/tag/tag_entity.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Creating, editing or deleting one tag: init, loading, success (the text, the operation and
// the tag concerned) or failed (the text).
struct TagState {
    Q_GADGET
    QML_VALUE_TYPE(tagState)
    Q_PROPERTY(int kind MEMBER kind)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(int operation READ operationValue)
    Q_PROPERTY(QVariantMap tag READ tagValue)
public:
    // QML reads the kind and the operation as integers.
    enum Kind { init = 0, loading, success, failed };

    int kind = init;
    QString message;
    FunctionEnum operation = FunctionEnum::create;
    TagEntity tag;

    int operationValue() const { return static_cast<int>(operation); }
    QVariantMap tagValue() const { return tag.toVariantMap(); }

    bool operator==(const TagState&) const = default;
};

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Writes a chosen emoji into a QML text field (TextInput, TextField, TextEdit, TextArea):
// it reads the field's text and selection and leaves the cursor after the emoji.
class EmojiFieldEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // `hasCursor` is false for a field the user never put a cursor in: the emoji is appended.
    Q_INVOKABLE void insert(QObject* field, bool hasCursor, const QString& emoji) const;
};

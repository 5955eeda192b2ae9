#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The limits and counters of the template form's text fields and the words of the module's
// failure toasts. Lengths are counted in UTF-16 code units, as the counters show them.
class QuickReplyFields : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr int nameMax = 15;
    static constexpr int shortcutMax = 11;
    static constexpr int contentMax = 500;
    static constexpr int categoryNameMax = 15;

    using QObject::QObject;

    // "7/15" while the length is 1 to `max`, otherwise empty.
    Q_INVOKABLE static QString counter(const QString& text, int max);

    // The category dialog's check of a name: blank, or longer than 15; empty when it passes.
    Q_INVOKABLE static QString categoryNameProblem(const QString& name);
    // The time of day now, "HH:mm", for the preview's bubble.
    Q_INVOKABLE static QString currentTime();

    // The toast of a failed template write: a name in use, a shortcut in use, or the text.
    Q_INVOKABLE static QString templateFailure(const QString& message);
    // The toast of a failed category write: a name in use, a category still used by
    // templates, or the text.
    Q_INVOKABLE static QString categoryFailure(const QString& message);
};

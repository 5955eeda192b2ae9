#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The application's locale, given by its language code.
struct LanguageState {
    Q_GADGET
    QML_VALUE_TYPE(languageState)
    Q_PROPERTY(QString languageCode MEMBER languageCode)
public:
    QString languageCode;

    bool operator==(const LanguageState&) const = default;
};

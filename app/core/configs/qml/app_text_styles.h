#pragma once

#include "core/configs/qml/text_style_spec.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The shared text styles. Each is computed once, at its first use, from the font factor of
// that moment, and kept for the life of the process. None names a family: the theme's applies.
class AppTextStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TextStyleSpec bodyText READ bodyText CONSTANT)
    Q_PROPERTY(TextStyleSpec titleHint READ titleHint CONSTANT)
    Q_PROPERTY(TextStyleSpec title READ title CONSTANT)
    Q_PROPERTY(TextStyleSpec subHeader READ subHeader CONSTANT)
    Q_PROPERTY(TextStyleSpec header READ header CONSTANT)
    Q_PROPERTY(TextStyleSpec titleTextPopup READ titleTextPopup CONSTANT)
    Q_PROPERTY(TextStyleSpec bodyTextPopup READ bodyTextPopup CONSTANT)
    Q_PROPERTY(TextStyleSpec bodyTextSoftGrey READ bodyTextSoftGrey CONSTANT)
public:
    static AppTextStyles& instance();
    static AppTextStyles* create(QQmlEngine*, QJSEngine*);

    static TextStyleSpec bodyText();
    static TextStyleSpec titleHint();
    static TextStyleSpec title();
    static TextStyleSpec subHeader();
    static TextStyleSpec header();
    static TextStyleSpec titleTextPopup();
    static TextStyleSpec bodyTextPopup();
    // Its grey is that of the theme in force at first use.
    static TextStyleSpec bodyTextSoftGrey();

private:
    // One instance for the process: QML takes it from create(), never from a constructor.
    AppTextStyles() = default;
};

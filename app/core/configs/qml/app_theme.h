#pragma once

#include "core/configs/qml/component_theme.h"
#include "core/configs/qml/text_theme_data.h"
#include "core/configs/qml/theme_colors.h"
#include "core/configs/qml/theme_palette.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The theme data in force, for screens. The app root sets `dark` from its theme state
// holder; everything else follows.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(ThemeColors colors READ colors NOTIFY changed)
    Q_PROPERTY(ThemePalette palette READ palette NOTIFY changed)
    Q_PROPERTY(TextThemeData textTheme READ textTheme NOTIFY changed)
    Q_PROPERTY(ComponentTheme components READ components NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(int switchDuration READ switchDuration CONSTANT)
public:
    static AppTheme& instance();
    static AppTheme* create(QQmlEngine*, QJSEngine*);

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    const ThemeColors& colors() const;
    const ThemePalette& palette() const;
    const TextThemeData& textTheme() const;
    const ComponentTheme& components() const;
    // The brand family; the bundled fonts are registered on first use.
    QString fontFamily() const;
    // Milliseconds over which a theme change animates.
    int switchDuration() const { return 200; }

    // Registers the bundled fonts and makes the brand family the application's font.
    static void installApplicationFont();
    // The bundled font files: those in the data folder beside the program (`programDir`),
    // where the build lays them out, else the copies in the resources, which only programs
    // without that folder (tests) carry.
    static QStringList bundledFontFiles(const QString& programDir);

signals:
    void changed();

private:
    // One instance for the process: QML takes it from create(), never from a constructor.
    AppTheme() = default;
    bool m_dark = false;
};

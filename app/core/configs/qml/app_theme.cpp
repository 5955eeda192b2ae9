/*
 * Serves the colours, palette, text styles and component values of whichever theme the dark flag
 * selects, and registers the bundled fonts. The flag is the only theme state here: setDark()
 * changes it and emits changed(), after which the getters read from the other ThemeData. Fonts
 * take a separate path, where fontFamily() and installApplicationFont() share one family name,
 * found on first use and cached.
 */
#include "core/configs/qml/app_theme.h"

#include "core/configs/qml/app_theme_data.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJSEngine>

namespace {

const ThemeData& current(bool dark) {
    return dark ? appDarkTheme() : appLightTheme();
}

// Registered once; the family name comes from the font files themselves.
QString registeredFamily() {
    // The lambda runs on the first call only, so if no font loads then, the empty name stays for
    // the rest of the process.
    static const QString family = [] {
        QString name;
        const QStringList files =
            AppTheme::bundledFontFiles(QCoreApplication::applicationDirPath());
        for (const QString& file : files) {
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // The first file that loads names the family; one that fails gives an empty family
            // list and is passed over.
            if (name.isEmpty() && !families.isEmpty())
                name = families.first();
        }
        if (name.isEmpty())
            qWarning("the bundled fonts could not be loaded");
        return name;
    }();
    return family;
}

} // namespace

QStringList AppTheme::bundledFontFiles(const QString& programDir) {
    // Files on disk are mapped by the font engine, which reads only the tables it needs; a
    // resource would be copied whole onto the heap, once to register it and again for each
    // face in use.
    const QString dataFolder = programDir + QStringLiteral("/data/fonts/");
    QStringList files;
    for (const char* name : {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"}) {
        const QString onDisk = dataFolder + QLatin1String(name);
        files.append(QFileInfo::exists(onDisk)
                         ? onDisk
                         : QStringLiteral(":/assets/fonts/") + QLatin1String(name));
    }
    return files;
}

AppTheme& AppTheme::instance() {
    static AppTheme theme;
    return theme;
}

AppTheme* AppTheme::create(QQmlEngine*, QJSEngine*) {
    // The object is a function static, so the QML engine must never delete it.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppTheme::setDark(bool dark) {
    if (m_dark == dark)
        return;
    // Set before the signal, since bindings call the getters while it is being emitted.
    m_dark = dark;
    emit changed();
}

const ThemeColors& AppTheme::colors() const {
    return current(m_dark).colors;
}

const ThemePalette& AppTheme::palette() const {
    return current(m_dark).palette;
}

const TextThemeData& AppTheme::textTheme() const {
    return current(m_dark).textTheme;
}

const ComponentTheme& AppTheme::components() const {
    return current(m_dark).components;
}

QString AppTheme::fontFamily() const {
    return registeredFamily();
}

void AppTheme::installApplicationFont() {
    const QString family = registeredFamily();
    if (family.isEmpty())
        return;
    // Starting from the current font keeps its size and weight; only the family is replaced.
    QFont font = QGuiApplication::font();
    font.setFamily(family);
    QGuiApplication::setFont(font);
}

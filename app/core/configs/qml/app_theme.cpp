#include "core/configs/qml/app_theme.h"

#include "core/configs/qml/app_theme_data.h"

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
    static const QString family = [] {
        QString name;
        for (const char* file :
             {":/assets/fonts/NotoSans-Regular.ttf", ":/assets/fonts/NotoSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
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

AppTheme& AppTheme::instance() {
    static AppTheme theme;
    return theme;
}

AppTheme* AppTheme::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void AppTheme::setDark(bool dark) {
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit changed();
}

const ThemeColors& AppTheme::colors() const {
    return current(m_dark).colors;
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
    QFont font = QGuiApplication::font();
    font.setFamily(family);
    QGuiApplication::setFont(font);
}

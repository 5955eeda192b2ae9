#pragma once

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "support/test_paths.h"
#include "support/wait_for.h"
#include "ui_support/settled_picture.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

// Both theme sources as the app switches them: the setting (bubbles and the other colours
// that follow it) and the kit's palette (texts).
inline void useTheme(bool dark) {
    awaitTask(
        AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark : ThemeSettingEnum::light));
    AppTheme::instance().setDark(dark);
}

// Saves the window as <name>_light.png and <name>_dark.png under the build tree's screenshot
// folder, each once `settled` holds in that theme (pictures arrived, say); back to light after.
// False when a picture could not be saved or never settled.
inline bool saveThemeScreenshots(
    QQuickWindow* window, const QString& name,
    const std::function<bool()>& settled = [] { return true; }) {
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    bool saved = true;
    for (const bool dark : {false, true}) {
        useTheme(dark);
        saved = QTest::qWaitFor(settled, 15000) && saved;
        saved = window->grabWindow().save(QDir(dir).absoluteFilePath(
                    name + (dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png")))) &&
                saved;
    }
    useTheme(false);
    return saved;
}

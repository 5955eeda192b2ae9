#pragma once

#include "core/configs/qml/app_theme.h"
#include "support/qml_messages.h"
#include "support/test_paths.h"
#include "ui_support/settled_centre.h"
#include "ui_support/settled_picture.h"
#include "ui_support/ui_test_env.h"
#include "ui_support/window_release.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

// A kit component in a window made from QML text, as the kit's component tests load them.
struct KitWindow {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QString errors;

    KitWindow() = default;
    KitWindow(KitWindow&&) noexcept = default;
    // Moved only by construction: a move into a live holder would end its engine first.
    ~KitWindow() { releaseWindowThenEngine(window, engine); }

    QObject* find(const char* objectName) const {
        return window ? LoadedRoot::findItem(window->contentItem(), QLatin1String(objectName))
                      : nullptr;
    }
    QQuickItem* item(const char* objectName) const {
        return qobject_cast<QQuickItem*>(find(objectName));
    }
    bool shown(const char* objectName) const {
        QQuickItem* found = item(objectName);
        return found && found->isVisible();
    }
    // A left click at the item's centre; false when it is missing or hidden.
    bool click(const char* objectName) const {
        QQuickItem* target = item(objectName);
        if (!target || !target->isVisible())
            return false;
        const QPoint centre = settledCentre(target);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
        return true;
    }
};

inline KitWindow loadKitWindow(const QByteArray& qml) {
    KitWindow kit;
    kit.engine = std::make_unique<QQmlEngine>();
    watchQmlMessages();
    kit.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(kit.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/kit_test/Window.qml")));
    kit.window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!kit.window)
        kit.errors = component.errorString();
    return kit;
}

// Saves the window under build/dev/screenshots/<name>.png, and <name>_dark.png in the dark
// theme. Artefacts for people, not checks.
inline void saveKitScreenshots(QQuickWindow* window, const QString& name) {
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    for (const bool dark : {false, true}) {
        AppTheme::instance().setDark(dark);
        settleForPicture(window);
        const QImage image = window->grabWindow();
        const QString path =
            QDir(dir).absoluteFilePath(name + QLatin1String(dark ? "_dark.png" : ".png"));
        if (image.save(path))
            qInfo("screenshot: %s", qPrintable(path));
    }
    AppTheme::instance().setDark(false);
}

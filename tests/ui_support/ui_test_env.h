#pragma once

#include "support/qml_messages.h"
#include "ui_support/window_release.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <utility>

// Preferences of UI tests live in a private folder, never in the user's. Call it before the
// first preference is read in the process.
inline void useIsolatedSettings() {
    static QTemporaryDir dir;
    static const bool done = [] {
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("PelnariTest"));
        QCoreApplication::setApplicationName(QStringLiteral("PelnariChatTest"));
        return true;
    }();
    Q_UNUSED(done);
}

// Stores a preference, or removes it for an invalid value.
inline void storePreference(const QString& key, const QVariant& value) {
    QSettings settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
}

// The app root loaded from the compiled QML modules.
struct LoadedRoot {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;

    LoadedRoot() = default;
    LoadedRoot(LoadedRoot&& other) noexcept
        : engine(std::move(other.engine))
        , window(std::exchange(other.window, nullptr)) {}
    LoadedRoot& operator=(LoadedRoot&&) = delete;
    // The engine ends the window with it: first the window's pictures come in. A test that
    // ended the engine itself has no window left.
    ~LoadedRoot() {
        if (engine)
            awaitLoadingPictures(window);
    }

    // Looks through the object tree and the visual tree: pages of a navigator and the
    // content of loaders are not always object children of the window.
    QObject* find(const char* objectName) const {
        if (!window)
            return nullptr;
        const QString name = QLatin1String(objectName);
        if (QObject* found = window->findChild<QObject*>(name))
            return found;
        return findItem(window->contentItem(), name);
    }

    static QObject* findItem(QQuickItem* item, const QString& name) {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        if (QObject* found = item->findChild<QObject*>(name))
            return found;
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findItem(child, name))
                return found;
        return nullptr;
    }
};

inline LoadedRoot loadAppRoot() {
    LoadedRoot root;
    root.engine = std::make_unique<QQmlApplicationEngine>();
    watchQmlMessages();
    root.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    root.engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Pelnari/Main/AppMain.qml")));
    if (!root.engine->rootObjects().isEmpty())
        root.window = qobject_cast<QQuickWindow*>(root.engine->rootObjects().constFirst());
    return root;
}

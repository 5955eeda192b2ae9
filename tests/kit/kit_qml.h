#pragma once

#include "ui_support/window_release.h"
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// A QML tree made from text, with the app's modules, the kit's probe and its worked example.
struct KitTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    KitTree() = default;
    KitTree(KitTree&&) noexcept = default;
    KitTree& operator=(KitTree&& other) noexcept {
        if (this != &other) {
            releaseWindowThenEngine(root, engine);
            engine = std::move(other.engine);
            root = std::move(other.root);
        }
        return *this;
    }
    ~KitTree() { releaseWindowThenEngine(root, engine); }

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }
    // Looks through object children and visual children: pages of a StackView and delegates
    // of a view are not always object children of what shows them.
    QObject* find(const char* objectName) const;
    template <typename T>
    T* find(const char* objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
};

// Loads `qml` (imports included); `errors` receives the component's errors.
KitTree loadTree(const QByteArray& qml, QString* errors = nullptr);

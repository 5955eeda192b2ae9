#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// A window with the app's scale, texts and toast layers and `body` (QML items, imports of
// Pelnari.Update and Pelnari.Onboarding available) filling it.
struct PromptTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    static PromptTree load(const QByteArray& body, int width = 1280, int height = 720,
                           const char* language = "in");

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }
    QObject* find(const char* objectName) const;
    template <typename T>
    T* find(const char* objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    QQuickItem* item(const char* objectName) const { return find<QQuickItem>(objectName); }
    // Visible with every item above it.
    bool shown(const char* objectName) const;
    QString text(const char* objectName) const;
    bool click(const char* objectName) const;
    // Saves build/dev/screenshots/<name>.png.
    void screenshot(const QString& name) const;
};

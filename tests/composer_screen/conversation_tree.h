#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The desktop middle column loaded with the app's modules the way the chat page shows it: the
// inbox and conversation holders declared above it, Indonesian texts, the toast layers on top.
struct ConversationTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    static ConversationTree load(int width = 1100, int height = 760);

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }
    QObject* find(const QString& objectName) const;
    template <typename T>
    T* find(const QString& objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    // The first item of that name that is shown (itself and every item above it visible).
    QQuickItem* shownItem(const QString& objectName) const;
    bool shown(const QString& objectName) const;
    bool click(const QString& objectName) const;
    // Saves the window in the build tree's screenshot folder; returns the path.
    QString screenshot(const QString& name) const;
};

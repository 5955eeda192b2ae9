#pragma once

#include "support/appear_limit.h"
#include "support/qml_messages.h"
#include "support/test_paths.h"
#include "ui_support/settled_centre.h"
#include "ui_support/settled_picture.h"
#include "ui_support/window_release.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <memory>

// A window made from QML text with the app's modules, as the page tests load them, and the
// lookups and input those tests share. Each area's tree adds its own QML and helpers.
struct QmlTree {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;

    QmlTree() = default;
    QmlTree(QmlTree&&) noexcept = default;
    QmlTree& operator=(QmlTree&& other) noexcept {
        if (this != &other) {
            releaseWindowThenEngine(root, engine);
            engine = std::move(other.engine);
            root = std::move(other.root);
        }
        return *this;
    }
    ~QmlTree() { releaseWindowThenEngine(root, engine); }

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(root.get()); }

    // Object children and visual children (pages, loaders, popups and delegates too), each
    // object once: an item is often both, and walking both ways at every level would visit
    // deep trees exponentially often.
    QObject* find(const QString& objectName) const {
        QSet<QObject*> seen;
        return findBelow(root.get(), objectName, seen);
    }
    template <typename T>
    T* find(const QString& objectName) const {
        return qobject_cast<T*>(find(objectName));
    }
    QQuickItem* item(const QString& objectName) const { return find<QQuickItem>(objectName); }

    // The shown items named `name` below `top`, in drawing order (repeated items included).
    static QList<QQuickItem*> shownBelow(QQuickItem* top, const QString& name) {
        QList<QQuickItem*> found;
        if (!top)
            return found;
        for (QQuickItem* child : top->childItems()) {
            if (child->objectName() == name && shownUp(child))
                found.append(child);
            found.append(shownBelow(child, name));
        }
        return found;
    }

    // Visible and not transparent, with every item above it. A popup is no item: it is shown
    // while open.
    bool shown(const QString& objectName) const {
        QQuickItem* found = item(objectName);
        if (!found) {
            QObject* popup = find(objectName);
            return popup && popup->property("opened").toBool();
        }
        return shownUp(found);
    }

    // Gone, or closed once its closing ended: a declared dialog stays after it closed.
    bool closed(const QString& objectName) const {
        QObject* found = find(objectName);
        return !found || !found->property("visible").toBool();
    }

    // The first item of that name that is shown, where several share it.
    QQuickItem* shownItem(const QString& objectName) const {
        QList<QQuickItem*> all;
        QSet<QObject*> seen;
        collect(root.get(), objectName, all, seen);
        for (QQuickItem* candidate : all)
            if (shownUp(candidate))
                return candidate;
        return nullptr;
    }

    QString text(const QString& objectName) const {
        QObject* found = find(objectName);
        return found ? found->property("text").toString() : QStringLiteral("<missing>");
    }

    // A left click at the centre of the named item; false when it is missing or not shown.
    bool click(const QString& objectName) const {
        return shown(objectName) && clickAt(item(objectName));
    }
    bool clickAt(QQuickItem* target) const {
        if (!target)
            return false;
        const QPoint centre = settledCentre(target);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
        return true;
    }

    // Types `text` key by key into the kit text field `field`, once its input has the focus.
    bool typeInto(const QString& field, const QString& text) const {
        QQuickItem* owner = item(field);
        QQuickItem* input =
            owner ? owner->findChild<QQuickItem*>(QStringLiteral("inputText")) : nullptr;
        if (!input || !clickAt(input) ||
            !QTest::qWaitFor([&] { return input->hasActiveFocus(); }, appearLimitMs))
            return false;
        for (const QChar character : text) {
            QTest::keyClick(window(), character.toLatin1());
            QCoreApplication::processEvents();
        }
        return true;
    }

    void resize(int width, int height = 720) const {
        window()->resize(width, height);
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QQuickItem* content = window()->contentItem();
                return content->width() == width && content->height() == height;
            },
            appearLimitMs));
    }

    // Saves the window under the build tree's screenshot folder as `fileName` once it has
    // settled; returns the path.
    QString screenshot(const QString& fileName) const {
        settleForPicture(window());
        const QImage image = window()->grabWindow();
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        QDir().mkpath(dir);
        const QString path = QDir(dir).absoluteFilePath(fileName);
        if (!image.save(path))
            qWarning("screenshot not saved: %s", qPrintable(path));
        return path;
    }

    static QObject* findBelow(QObject* node, const QString& name, QSet<QObject*>& seen) {
        if (!node || seen.contains(node))
            return nullptr;
        seen.insert(node);
        if (node->objectName() == name)
            return node;
        for (QObject* child : node->children())
            if (QObject* found = findBelow(child, name, seen))
                return found;
        if (auto* asItem = qobject_cast<QQuickItem*>(node))
            for (QQuickItem* child : asItem->childItems())
                if (QObject* found = findBelow(child, name, seen))
                    return found;
        if (auto* asWindow = qobject_cast<QQuickWindow*>(node))
            return findBelow(asWindow->contentItem(), name, seen);
        return nullptr;
    }

    // Visible and not transparent, with every item above it.
    static bool shownUp(QQuickItem* found) {
        for (QQuickItem* up = found; up; up = up->parentItem())
            if (!up->isVisible() || up->opacity() <= 0)
                return false;
        return found != nullptr;
    }

protected:
    // Makes `qml` (a Window) in a fresh engine with the app's import path, at that size.
    static void loadInto(QmlTree& tree, const QByteArray& qml, const QString& url, int width,
                         int height) {
        tree.engine = std::make_unique<QQmlEngine>();
        watchQmlMessages();
        tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(tree.engine.get());
        component.setData(qml, QUrl(url));
        tree.root.reset(component.create());
        if (!tree.window()) {
            qWarning("%s", qPrintable(component.errorString()));
            return;
        }
        tree.resize(width, height);
    }

private:
    static void collect(QObject* node, const QString& name, QList<QQuickItem*>& out,
                        QSet<QObject*>& seen) {
        if (!node || seen.contains(node))
            return;
        seen.insert(node);
        if (auto* asItem = qobject_cast<QQuickItem*>(node);
            asItem && node->objectName() == name && !out.contains(asItem))
            out.append(asItem);
        for (QObject* child : node->children())
            collect(child, name, out, seen);
        if (auto* asItem = qobject_cast<QQuickItem*>(node))
            for (QQuickItem* child : asItem->childItems())
                collect(child, name, out, seen);
        if (auto* asWindow = qobject_cast<QQuickWindow*>(node))
            collect(asWindow->contentItem(), name, out, seen);
    }
};

#include "home_tree.h"

#include "core/constants/route_names.h"
#include "qml_plugin_imports.h"
#include "support/test_paths.h"

#include <QDir>
#include <QQmlComponent>
#include <QSet>
#include <QTest>

namespace {

// Each object once: an item is often both an object child and a visual child of its parent,
// and walking both ways at every level would visit deep trees exponentially often.
QObject* findBelow(QObject* node, const QString& name, QSet<QObject*>& seen) {
    if (!node || seen.contains(node))
        return nullptr;
    seen.insert(node);
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = findBelow(child, name, seen))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findBelow(child, name, seen))
                return found;
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return findBelow(window->contentItem(), name, seen);
    return nullptr;
}

QObject* findBelow(QObject* root, const QString& name) {
    QSet<QObject*> seen;
    return findBelow(root, name, seen);
}

bool visibleUp(QQuickItem* item) {
    return item && item->isVisible() && item->opacity() > 0;
}

} // namespace

HomeTree HomeTree::load(int width, int height) {
    const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    Loader { objectName: "homeRoute"; anchors.fill: parent; focus: true; source: ROUTE }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
                               .replace("ROUTE", '"' + route_names::homePage().toUtf8() + '"');
    HomeTree tree;
    tree.engine = std::make_unique<QQmlEngine>();
    tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(tree.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/home_test/Tree.qml")));
    tree.root.reset(component.create());
    if (!tree.window())
        qWarning("%s", qPrintable(component.errorString()));
    else
        tree.resize(width, height);
    return tree;
}

QObject* HomeTree::find(const char* objectName) const {
    return findBelow(root.get(), QLatin1String(objectName));
}

bool HomeTree::shown(const char* objectName) const {
    QQuickItem* found = item(objectName);
    if (!visibleUp(found))
        return false;
    for (QQuickItem* up = found->parentItem(); up; up = up->parentItem())
        if (!up->isVisible())
            return false;
    return true;
}

QString HomeTree::text(const char* objectName) const {
    QObject* found = find(objectName);
    return found ? found->property("text").toString() : QStringLiteral("<missing>");
}

bool HomeTree::click(const char* objectName) const {
    QQuickItem* target = item(objectName);
    if (!shown(objectName))
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

void HomeTree::resize(int width, int height) const {
    window()->resize(width, height);
    QTest::qWait(20);
}

void HomeTree::screenshot(const QString& name) const {
    QTest::qWait(100);
    const QImage image = window()->grabWindow();
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name);
    if (!image.save(path))
        qWarning("screenshot not saved: %s", qPrintable(path));
}

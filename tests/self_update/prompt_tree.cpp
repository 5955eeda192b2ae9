#include "prompt_tree.h"

#include "qml_plugin_imports.h"
#include "support/test_paths.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>

namespace {

QObject* promptFindBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = promptFindBelow(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = promptFindBelow(child, name))
                return found;
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return promptFindBelow(window->contentItem(), name);
    return nullptr;
}

} // namespace

PromptTree PromptTree::load(const QByteArray& body, int width, int height, const char* language) {
    QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Update
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "LANGUAGE" }
    Item { anchors.fill: parent; BODY }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)");
    qml.replace("LANGUAGE", language).replace("BODY", body);
    PromptTree tree;
    tree.engine = std::make_unique<QQmlEngine>();
    tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(tree.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/self_update_test/Tree.qml")));
    tree.root.reset(component.create());
    if (!tree.window()) {
        qWarning("%s", qPrintable(component.errorString()));
        return tree;
    }
    tree.window()->resize(width, height);
    QTest::qWait(20);
    return tree;
}

QObject* PromptTree::find(const char* objectName) const {
    return promptFindBelow(root.get(), QLatin1String(objectName));
}

bool PromptTree::shown(const char* objectName) const {
    QQuickItem* found = item(objectName);
    if (!found) {
        // A popup is no item: it is shown while open.
        QObject* popup = find(objectName);
        return popup && popup->property("opened").toBool();
    }
    for (QQuickItem* up = found; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return found != nullptr;
}

QString PromptTree::text(const char* objectName) const {
    QObject* found = find(objectName);
    return found ? found->property("text").toString() : QStringLiteral("<missing>");
}

bool PromptTree::click(const char* objectName) const {
    QQuickItem* target = item(objectName);
    if (!shown(objectName))
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

void PromptTree::screenshot(const QString& name) const {
    QTest::qWait(100);
    const QImage image = window()->grabWindow();
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    if (!image.save(QDir(dir).absoluteFilePath(name + QStringLiteral(".png"))))
        qWarning("screenshot not saved: %s", qPrintable(name));
}

#include "conversation_tree.h"

#include "qml_plugin_imports.h"
#include "support/test_paths.h"

#include <QDir>
#include <QQmlComponent>
#include <QSet>
#include <QTest>

namespace {

QObject* treeFindBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = treeFindBelow(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = treeFindBelow(child, name))
                return found;
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return treeFindBelow(window->contentItem(), name);
    return nullptr;
}

void treeCollect(QObject* node, const QString& name, QList<QQuickItem*>& out,
                 QSet<QObject*>& seen) {
    if (!node || seen.contains(node))
        return;
    seen.insert(node);
    if (auto* item = qobject_cast<QQuickItem*>(node);
        item && node->objectName() == name && !out.contains(item))
        out.append(item);
    for (QObject* child : node->children())
        treeCollect(child, name, out, seen);
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            treeCollect(child, name, out, seen);
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        treeCollect(window->contentItem(), name, out, seen);
}

bool treeVisible(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return item != nullptr;
}

} // namespace

ConversationTree ConversationTree::load(int width, int height) {
    const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Chat
import Pelnari.Home
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    BuyersCubit { objectName: "buyersHolder" }
    MessagesCubit { objectName: "messagesHolder" }
    MessageCubit { objectName: "senderHolder" }
    MessageActivityCubit { objectName: "activityHolder" }
    MenuAttachmentCubit { objectName: "menuHolder" }
    BuyerProfileCubit { objectName: "profileHolder" }
    AIAssistCubit { objectName: "aiAssistHolder" }
    AISettingCubit { objectName: "aiSettingHolder" }
    MonitorSyncBuyerCubit { objectName: "monitorSyncBuyerHolder" }
    MessageRealtimeCubit { objectName: "realtimeHolder" }
    FeaturesFlagCubit { objectName: "featuresFlagHolder" }
    UnreadCountCubit { objectName: "unreadCountHolder" }
    CenterContentPage { anchors.fill: parent; anchors.margins: 8 }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)");
    ConversationTree tree;
    tree.engine = std::make_unique<QQmlEngine>();
    tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(tree.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/composer_test/Tree.qml")));
    tree.root.reset(component.create());
    if (!tree.window()) {
        qWarning("%s", qPrintable(component.errorString()));
        return tree;
    }
    tree.window()->resize(width, height);
    QTest::qWait(20);
    return tree;
}

QObject* ConversationTree::find(const QString& objectName) const {
    return treeFindBelow(root.get(), objectName);
}

QQuickItem* ConversationTree::shownItem(const QString& objectName) const {
    QList<QQuickItem*> all;
    QSet<QObject*> seen;
    treeCollect(root.get(), objectName, all, seen);
    for (QQuickItem* item : all)
        if (treeVisible(item))
            return item;
    return nullptr;
}

bool ConversationTree::shown(const QString& objectName) const {
    return shownItem(objectName) != nullptr;
}

bool ConversationTree::click(const QString& objectName) const {
    QQuickItem* target = shownItem(objectName);
    if (!target)
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    return true;
}

QString ConversationTree::screenshot(const QString& name) const {
    QTest::qWait(150);
    const QImage image = window()->grabWindow();
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name);
    if (!image.save(path))
        qWarning("screenshot not saved: %s", qPrintable(path));
    return path;
}

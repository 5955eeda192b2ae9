/*
 * Builds a QML tree from source text and finds objects in it by name, through object children,
 * visual children and window contents.
 */
#include "kit_qml.h"
#include "support/qml_messages.h"

#include "qml_plugin_imports.h"

Q_IMPORT_QML_PLUGIN(Pelnari_KitProbePlugin)
Q_IMPORT_QML_PLUGIN(Pelnari_KitExamplePlugin)

namespace {

// Depth first, starting with the node itself; if several objects share a name, the first one
// reached wins.
QObject* findBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = findBelow(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findBelow(child, name))
                return found;
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return findBelow(window->contentItem(), name);
    return nullptr;
}

} // namespace

QObject* KitTree::find(const char* objectName) const {
    return findBelow(root.get(), QLatin1String(objectName));
}

// When the text does not compile, root stays null and `errors` holds the reason, so callers check
// root before using the tree.
KitTree loadTree(const QByteArray& qml, QString* errors) {
    KitTree tree;
    tree.engine = std::make_unique<QQmlEngine>();
    watchQmlMessages();
    tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(tree.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/kit_test/Tree.qml")));
    tree.root.reset(component.create());
    if (errors)
        *errors = component.errorString();
    return tree;
}

/*
 * Builds a QML window whose stack navigator starts at the home page and registers itself with
 * appRoot, then reads the current page back from it.
 */
#include "phone_tree.h"

#include "home_tree.h"
#include "qml_plugin_imports.h"

// On a pop-to-first request, pop(null) drops all later pages at once, so depth 3 becomes 1 with no
// transition.
PhoneTree PhoneTree::load(int width, int height) {
    // The root navigator with the home page first, which later pages are pushed on.
    const QByteArray page = R"(
    T.StackView {
        id: navigator
        objectName: "rootNavigator"
        anchors.fill: parent
        initialItem: ROUTE
        Component.onCompleted: appRoot.navigator = navigator
    }
    Connections {
        target: appRoot
        function onPopToFirstPageRequested() {
            if (navigator.depth > 1)
                navigator.pop(null, T.StackView.Immediate)
        }
    })";
    PhoneTree tree;
    loadInto(tree, HomeTree::windowQml(width, height, page),
             QStringLiteral("qrc:/phone_inbox_test/Tree.qml"), width, height);
    return tree;
}

// Null when there is no navigator, where depth() gives -1.
QQuickItem* PhoneTree::top() const {
    QQuickItem* view = navigator();
    return view ? view->property("currentItem").value<QQuickItem*>() : nullptr;
}

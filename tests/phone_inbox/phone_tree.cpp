#include "phone_tree.h"

#include "core/constants/route_names.h"
#include "qml_plugin_imports.h"

PhoneTree PhoneTree::load(int width, int height) {
    const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: WIDTH
    height: HEIGHT
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { id: appRoot; window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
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
    }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
                               .replace("ROUTE", '"' + route_names::homePage().toUtf8() + '"')
                               .replace("WIDTH", QByteArray::number(width))
                               .replace("HEIGHT", QByteArray::number(height));
    PhoneTree tree;
    loadInto(tree, qml, QStringLiteral("qrc:/phone_inbox_test/Tree.qml"), width, height);
    return tree;
}

QQuickItem* PhoneTree::top() const {
    QQuickItem* view = navigator();
    return view ? view->property("currentItem").value<QQuickItem*>() : nullptr;
}

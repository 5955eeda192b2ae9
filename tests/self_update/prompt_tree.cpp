/*
 * Fills two placeholders in a fixed QML window template, then has loadInto build the tree from
 * that text at the requested size.
 */
#include "prompt_tree.h"

#include "qml_plugin_imports.h"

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
    // The language goes in first, so a body that itself contains LANGUAGE reaches the QML
    // unchanged; replace() swaps every match.
    qml.replace("LANGUAGE", language).replace("BODY", body);
    PromptTree tree;
    loadInto(tree, qml, QStringLiteral("qrc:/self_update_test/Tree.qml"), width, height);
    return tree;
}

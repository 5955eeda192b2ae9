#pragma once

#include "ui_support/qml_tree.h"

#include <QQuickItem>
#include <QUrl>

// The file dialog Qt draws in the window (the app's file dialogs make it, named "fileDialog"),
// answered as a user does: a folder chosen, a file clicked or a name typed, a button pressed.
struct DrawnFileDialog {
    const QmlTree& tree;

    QObject* dialog() const { return tree.find(QStringLiteral("fileDialog")); }
    // Open, and drawn in the window: its file list shows.
    bool shown() const {
        QObject* made = dialog();
        return made && made->property("visible").toBool() &&
               tree.shown(QStringLiteral("fileDialogListView"));
    }
    QUrl folder() const { return dialog()->property("currentFolder").toUrl(); }
    // The user goes to `path` (the dialog's own path bar does the same).
    void goTo(const QString& path) const {
        dialog()->setProperty("currentFolder", QUrl::fromLocalFile(path));
    }
    // The shown row of the file named `name` in the current folder.
    QQuickItem* fileRow(const QString& name) const {
        QQuickItem* list = tree.item(QStringLiteral("fileDialogListView"));
        return list ? rowBelow(list, name) : nullptr;
    }
    // The shown button with that text, in the dialog's footer.
    QQuickItem* button(const QString& text) const {
        QQuickItem* list = tree.item(QStringLiteral("fileDialogListView"));
        QQuickItem* popup = list ? list->parentItem() : nullptr;
        return popup ? buttonBelow(popup, text) : nullptr;
    }
    QQuickItem* nameField() const { return tree.shownItem(QStringLiteral("fileNameTextField")); }

private:
    static QQuickItem* rowBelow(QQuickItem* top, const QString& name) {
        for (QQuickItem* child : top->childItems()) {
            if (child->property("fileName").toString() == name && QmlTree::shownUp(child))
                return child;
            if (QQuickItem* found = rowBelow(child, name))
                return found;
        }
        return nullptr;
    }
    static QQuickItem* buttonBelow(QQuickItem* top, const QString& text) {
        for (QQuickItem* child : top->childItems()) {
            if (child->inherits("QQuickAbstractButton") &&
                child->property("text").toString() == text && QmlTree::shownUp(child))
                return child;
            if (QQuickItem* found = buttonBelow(child, text))
                return found;
        }
        return nullptr;
    }
};

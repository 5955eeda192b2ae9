#pragma once

#include "ui_support/qml_tree.h"

// The home page loaded by its route in a window the way the app shows pages (scaled to the
// window, Indonesian texts, the toast layers on top), at the given width.
struct HomeTree : QmlTree {
    static HomeTree load(int width = 1280, int height = 720);

    // The window's QML with `page` (an item showing the home page by its `ROUTE`) in place of
    // the route loader, for trees that show the home page another way.
    static QByteArray windowQml(int width, int height, const QByteArray& page);

    // Draws the kit's questions on top, as the app root does; the tree has no layer of its own.
    void addConfirmationHost() const;
    // The shown menu item `prefix` + index whose entry is `entry`, or none.
    QQuickItem* menuEntry(const QString& prefix, int entry) const;
    // Opens a module page from the feature menu: the rail's entry `desktopEntry` in a wide
    // window, the management sheet's tile `phoneTile` in a narrow one, and waits for `shown`.
    // The sheet stays open over the page after the choice; it is closed, so that its outside
    // press does not take the next tap.
    bool openModule(int desktopEntry, int phoneTile, const QString& shown) const;
    // Waits for the binding dialog the frame opens by itself at start and closes it.
    bool closeStartBinding() const;
};

#pragma once

#include "ui_support/qml_tree.h"

// The home page loaded by its route in a window the way the app shows pages (scaled to the
// window, Indonesian texts, the toast layers on top), at the given width.
struct HomeTree : QmlTree {
    static HomeTree load(int width = 1280, int height = 720);

    // Draws the kit's questions on top, as the app root does; the tree has no layer of its own.
    void addConfirmationHost() const;
    // The shown menu item `prefix` + index whose entry is `entry`, or none.
    QQuickItem* menuEntry(const QString& prefix, int entry) const;
};

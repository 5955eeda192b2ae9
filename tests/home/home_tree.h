#pragma once

#include "ui_support/qml_tree.h"

// The home page loaded by its route in a window the way the app shows pages (scaled to the
// window, Indonesian texts, the toast layers on top), at the given width.
struct HomeTree : QmlTree {
    static HomeTree load(int width = 1280, int height = 720);
};

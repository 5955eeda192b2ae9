#pragma once

#include "home_tree.h"

#include <QVariantMap>

// The account pages as the app shows them: the home frame (its profile menu), or one page
// pushed by its route onto a navigator, with the questions and toasts on top.
struct AccountTree : HomeTree {
    static AccountTree home(int width = 1280, int height = 720);
    static AccountTree page(const QString& route, const QVariantMap& properties, int width = 1280,
                            int height = 720);

    // Both layouts of a page are made: these act on the shown item of the name.
    bool click(const QString& objectName) const;
    // Clicks into the named kit field and types `text` key by key (plain ASCII) after what
    // it holds.
    bool type(const QString& objectName, const QString& text) const;
    // <name>.png and <name>_dark.png under the screenshots folder.
    void screenshots(const QString& name) const;
};

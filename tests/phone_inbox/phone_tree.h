#pragma once

#include "home_tree.h"

#include <QQuickItem>

// The home page as the app shows it: the first page of the root navigator, which later pages
// (a conversation) are pushed on, in a phone-sized window. It opens modules as the home
// tree does.
struct PhoneTree : HomeTree {
    static PhoneTree load(int width = 500, int height = 820);

    QQuickItem* navigator() const { return item(QStringLiteral("rootNavigator")); }
    int depth() const { return navigator() ? navigator()->property("depth").toInt() : -1; }
    // The page on top of the navigator.
    QQuickItem* top() const;
};

#pragma once

#include "ui_support/qml_tree.h"

class CenterChatController;

// The desktop middle column loaded with the app's modules the way the chat page shows it: the
// inbox and conversation holders declared above it, Indonesian texts, the toast layers on top.
struct ConversationTree : QmlTree {
    static ConversationTree load(int width = 1100, int height = 760);
    // The first item of that name that is shown counts (the column repeats some names).
    bool shown(const QString& objectName) const { return shownItem(objectName) != nullptr; }
    bool click(const QString& objectName) const { return clickAt(shownItem(objectName)); }
    // The column's controller, which owns the composer text.
    CenterChatController* controller() const;
};

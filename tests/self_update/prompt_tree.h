#pragma once

#include "ui_support/qml_tree.h"

// A window with the app's scale, texts and toast layers and `body` (QML items, imports of
// Pelnari.Update and Pelnari.Onboarding available) filling it.
struct PromptTree : QmlTree {
    static PromptTree load(const QByteArray& body, int width = 1280, int height = 720,
                           const char* language = "in");
};

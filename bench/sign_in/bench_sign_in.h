#pragma once

#include "home_tree.h"
#include "scroll_support/scroll_frames.h"

#include <QString>
#include <functional>

class QQuickWindow;

// The app's root page as the program shows it, starting on the sign-in page: the root
// navigator follows the stack replacements sign-in asks for.
struct SignInTree : HomeTree {
    static SignInTree load(int width, int height);
};

// Runs the event loop until `done`, woken at least every few milliseconds; false after the
// limit.
bool runUntil(const std::function<bool()>& done, int limitMs = 30000);

// How long a page may take to show its next frame on a loaded machine.
inline constexpr int frameLimitMs = 2000;

// The inbox's list shows its first row.
bool inboxRowsShown(const QmlTree& tree);

// The sign-in page is shown with its fields.
bool signInPageShown(const QmlTree& tree);

// Signs the seed user in from the shown sign-in page and waits for the inbox's first rows and
// the frame's stores to bind, closing the binding the frame offers for them at start. Returns
// what went wrong, empty when the inbox is shown; `elapsedMs` is the time from pressing
// sign-in to the inbox's first rows.
QString signInToInbox(const SignInTree& tree, qint64* elapsedMs = nullptr);

#pragma once

// What the scroll benchmarks share: a scripted scroll's frame times, a bare list of the same
// rows to hold them against, and the process's private memory.
#include <QString>
#include <vector>

class QAbstractItemModel;
class QObject;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

struct FrameFigures {
    int frames = 0;
    double median = 0;
    double p95 = 0;
    double worst = 0;
    // False when the view kept moving back from where the scroll put it, so the scroll gave up
    // short of the end (the figures then cover only part of the list).
    bool heldPosition = true;
};

double percentile(std::vector<double> values, double share);
FrameFigures figuresOf(const std::vector<double>& frameMs);

// RssAnon of /proc/self/status, as the kernel writes it ("61234 kB").
QString rssAnon();

// Waits for the next frame the window shows; false after `limitMs` without one.
bool nextFrame(QQuickWindow* window, int limitMs = 1000);

// Scrolls `view` from its beginning to its end by `step` pixels a frame and times each frame
// (the position's change, the delegates' making and the drawing). A list laid out from the
// bottom up (`upwards`) begins at its bottom and ends at its top. Gives up when the view moves
// itself back from the position it was given, again and again.
FrameFigures scrollThrough(QQuickWindow* window, QQuickItem* view, double step,
                           bool upwards = false);

// A ListView over `model` in place of `view` (same parent and geometry, laid out from the
// bottom up when `upwards`),
// whose delegate is one Text showing the role `textRole`, `rowHeight` high: the limit of this
// stack for a list of these rows. The caller hides `view` while it runs and deletes it.
QQuickItem* bareListOver(QQmlEngine& engine, QQuickItem* view, QAbstractItemModel* model,
                         const QString& textRole, double rowHeight, bool upwards = false);

// Prints a list's figures, and its ratios to the bare list's.
void printFigures(const char* name, double step, const FrameFigures& figures);
void printRatios(const FrameFigures& rows, const FrameFigures& bare);

// The objects a delegate is made of (itself, its children and visual children, each once).
int objectsBelow(QObject* top);

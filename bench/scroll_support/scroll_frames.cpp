/*
 * Drives a list view one frame at a time and turns the measured milliseconds into percentiles.
 * Each pass of scrollThrough moves contentY, waits in nextFrame for the window to swap and keeps
 * the elapsed time, and figuresOf sums up the collected times. bareListOver builds a plain list
 * that can take the same scroll, so that printRatios can set one result against the other. The
 * waits run a nested event loop, so other events of the program are handled during a scroll.
 */
#include "scroll_frames.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cstdio>

// Picks the sample nearest to the share, without interpolating. Of 50 values, 0.95 gives 0.95 * 49
// + 0.5 = 47.05, so index 47, the third largest. The vector is a copy, so sorting leaves the
// caller's order alone, and the empty case must return before size() - 1 wraps round.
double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(share * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

FrameFigures figuresOf(const std::vector<double>& frameMs) {
    return {int(frameMs.size()), percentile(frameMs, 0.5), percentile(frameMs, 0.95),
            percentile(frameMs, 1.0)};
}

QString rssAnon() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return QString::fromLatin1(line.mid(8).trimmed());
    return QStringLiteral("?");
}

bool nextFrame(QQuickWindow* window, int limitMs) {
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    // Both connections have the loop as their context, so they end with it, and a frameSwapped
    // emitted on a render thread is handled on the loop's own thread.
    QObject::connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&loop] { loop.exit(0); });
    guard.start(limitMs);
    // Asks for a frame even if nothing in the scene changed; otherwise an idle window could run
    // into the limit.
    window->requestUpdate();
    return loop.exec() == 0;
}

FrameFigures scrollThrough(QQuickWindow* window, QQuickItem* view, double step, bool upwards) {
    QMetaObject::invokeMethod(view, "positionViewAtBeginning");
    // The jump to the start is drawn in two untimed frames, so its layout stays out of the
    // figures.
    nextFrame(window);
    nextFrame(window);
    // SCROLL_FRAMES caps the frames, for a profile of the start of the scroll.
    const size_t cap = qEnvironmentVariableIsSet("SCROLL_FRAMES")
                           ? size_t(qEnvironmentVariableIntValue("SCROLL_FRAMES"))
                           : 100000;
    std::vector<double> frameMs;
    int stuck = 0;
    int pulledBack = 0;
    for (;;) {
        if (view->property(upwards ? "atYBeginning" : "atYEnd").toBool())
            break;
        const qreal y = view->property("contentY").toReal();
        // A Flickable takes any position it is given: the last step stops at the end.
        const qreal edge = upwards ? view->property("originY").toReal()
                                   : view->property("originY").toReal() +
                                         view->property("contentHeight").toReal() - view->height();
        // With the edge at 400, a step of 150 from 300 stops at 400, not 450.
        const qreal next = upwards ? std::max(edge, y - step) : std::min(edge, y + step);
        // A list of rows of many heights learns its length as it goes: the end is where it
        // stays for a few frames.
        if (next == y) {
            // Three tries wait a frame each, untimed, and the fourth ends the scroll. A step of 0
            // ends here too.
            if (++stuck > 3)
                break;
            nextFrame(window);
            continue;
        }
        stuck = 0;
        // Started before contentY is set, because the view can make delegates inside that call.
        QElapsedTimer timer;
        timer.start();
        view->setProperty("contentY", next);
        if (!nextFrame(window))
            break;
        frameMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (frameMs.size() >= cap)
            break;
        // A view that keeps returning towards where it started would be scrolled for ever.
        const qreal now = view->property("contentY").toReal();
        // Half a step of slack allows for small corrections: with a step of 180 towards 900, only
        // a position below 810 counts. The count is not reset by good frames, so the 21st
        // pull-back in the whole scroll gives up.
        if (upwards ? now > next + step / 2 : now < next - step / 2) {
            if (++pulledBack > 20) {
                FrameFigures figures = figuresOf(frameMs);
                figures.heldPosition = false;
                return figures;
            }
        }
    }
    return figuresOf(frameMs);
}

QQuickItem* bareListOver(QQmlEngine& engine, QQuickItem* view, QAbstractItemModel* model,
                         const QString& textRole, double rowHeight, bool upwards) {
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral(R"(
import QtQuick
ListView {
    id: bare
    property string textRole
    property real rowHeight
    property bool upwards
    verticalLayoutDirection: upwards ? ListView.BottomToTop : ListView.TopToBottom
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    delegate: Text {
        width: ListView.view.width
        height: bare.rowHeight
        text: String(model[bare.textRole])
    }
}
)"),
                      QUrl(QStringLiteral("qrc:/bench/BareList.qml")));
    // Given at creation, so the delegate's bindings have the role and the height from the first
    // row on.
    QObject* made = component.createWithInitialProperties({{QStringLiteral("textRole"), textRole},
                                                           {QStringLiteral("rowHeight"), rowHeight},
                                                           {QStringLiteral("upwards"), upwards}});
    auto* bare = qobject_cast<QQuickItem*>(made);
    if (!bare) {
        std::fprintf(stderr, "bare list: %s\n", qPrintable(component.errorString()));
        delete made;
        return nullptr;
    }
    bare->setParentItem(view->parentItem());
    bare->setPosition(view->position());
    bare->setSize(view->size());
    // The model comes after the parent and the size, so rows are not laid out in a list without a
    // geometry.
    bare->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model)));
    return bare;
}

void printFigures(const char* name, double step, const FrameFigures& figures) {
    std::printf("%s, scrolled through by %.0f px: %d frames, median %.2f ms, p95 %.2f ms, "
                "worst %.2f ms\n",
                name, step, figures.frames, figures.median, figures.p95, figures.worst);
}

void printRatios(const FrameFigures& rows, const FrameFigures& bare) {
    // A bare figure of 0 gives a ratio of 0 instead of a division by zero. The goals are checked
    // on the unrounded ratio: 1.504 prints as 1.50 and is still missed.
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    const double median = ratio(rows.median, bare.median);
    const double p95 = ratio(rows.p95, bare.p95);
    const double worst = ratio(rows.worst, bare.worst);
    std::printf("ratio to the bare list: median %.2f (at most 1.5) %s, p95 %.2f (at most 2) %s, "
                "worst %.2f (at most 3) %s\n",
                median, median <= 1.5 ? "met" : "MISSED", p95, p95 <= 2 ? "met" : "MISSED", worst,
                worst <= 3 ? "met" : "MISSED");
}

namespace {

// Follows both trees, since an item's visual children need not be its QObject children. One that
// is in both is counted once, and the set also ends the recursion at a node already visited.
void collectBelow(QObject* node, QSet<QObject*>& seen) {
    if (!node || seen.contains(node))
        return;
    seen.insert(node);
    for (QObject* child : node->children())
        collectBelow(child, seen);
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            collectBelow(child, seen);
}

} // namespace

int objectsBelow(QObject* top) {
    QSet<QObject*> seen;
    collectBelow(top, seen);
    return int(seen.size());
}

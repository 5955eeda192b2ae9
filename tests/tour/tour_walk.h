#pragma once

#include "home_tree.h"

#include <QList>
#include <QString>
#include <QStringList>

// One dialog or page an area opens: `open` is pressed name by name (the first shown item of
// each name, so a menu entry follows its menu), then `shown` must appear and is photographed
// as `shot`. `close` is pressed to close it again; `autoClose` uses the dialog's own way out
// (its header's X, its app bar's back, or closing the popup); empty `close` leaves it open
// for the steps that follow (a conversation, a store list).
struct TourStep {
    QStringList open;
    QString shown;
    QStringList close;
    QString shot;
};

inline const QString autoClose = QStringLiteral("@auto");

// An area of the home frame: a module of the feature menu (its desktop entry and phone tile,
// see ModulePage.qml), or, with `entry` -1, an area reached by pressing `open`.
struct TourArea {
    QString name;
    int desktopEntry = -1;
    int phoneTile = -1;
    QStringList open;
    QString screen;
    QList<TourStep> steps;
};

// The areas of the home frame a user of that access sees at that width, each with the
// dialogs its main buttons open.
QList<TourArea> tourAreas(bool phone, bool fullAccess);

// Walks areas of a signed-in home window one after another, photographing each area and each
// dialog as `prefix`_<area>_<shot>.png in the build tree's screenshot folder.
class TourWalk {
public:
    TourWalk(const HomeTree& tree, QString prefix);

    // False at the first step that did not happen; `failure` says which.
    bool walk(const QList<TourArea>& areas);
    bool walk(const TourArea& area);
    // Presses the first shown item of that name once it stays where it is.
    bool press(const QString& name);

    QString failure;
    QStringList shots;
    // Off for measurements: the walk then only opens and closes.
    bool photograph = true;

private:
    bool openArea(const TourArea& area);
    bool step(const QString& area, const TourStep& step);
    bool settled(QQuickItem* target) const;
    bool closeOwn(const QString& shown);
    bool isShown(const QString& name) const;
    void shoot(const QString& name);
    bool fail(const QString& why);

    const HomeTree& m_tree;
    QString m_prefix;
};

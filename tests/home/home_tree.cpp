/*
 * Builds a window around the home page for tests and drives its menus as a user would. The QML
 * text is put together from a template and loaded into a tree, whose items are then found by
 * object name. Screens appear with a delay, so the navigation helpers poll up to a time limit and
 * return false when a step fails, leaving the caller to check the result.
 */
#include "home_tree.h"

#include "core/constants/route_names.h"
#include "qml_plugin_imports.h"
#include "support/appear_limit.h"

#include <QQmlComponent>
#include <QTest>

// PAGE is filled in first because the inserted page may itself contain ROUTE. The replacements
// work on the whole text, so a page must not use these capital words for anything else.
QByteArray HomeTree::windowQml(int width, int height, const QByteArray& page) {
    return QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    // Sized from the start: the layout switch picks its first layout from this size.
    width: WIDTH
    height: HEIGHT
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { id: appRoot; window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    PAGE
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
        .replace("PAGE", page)
        .replace("ROUTE", '"' + route_names::homePage().toUtf8() + '"')
        .replace("WIDTH", QByteArray::number(width))
        .replace("HEIGHT", QByteArray::number(height));
}

HomeTree HomeTree::load(int width, int height) {
    HomeTree tree;
    loadInto(
        tree,
        windowQml(
            width, height,
            R"(Loader { objectName: "homeRoute"; anchors.fill: parent; focus: true; source: ROUTE })"),
        QStringLiteral("qrc:/home_test/Tree.qml"), width, height);
    return tree;
}

void HomeTree::addConfirmationHost() const {
    QQmlComponent component(engine.get());
    component.setData("import QtQuick\nimport Pelnari.Widgets\n"
                      "ConfirmationHost { anchors.fill: parent }",
                      QUrl(QStringLiteral("qrc:/home_test/ConfirmationHost.qml")));
    auto* host = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(host, qPrintable(component.errorString()));
    // The two parents do different jobs: the first ties the host's lifetime to the window, the
    // second puts it on screen and gives its anchors something to fill.
    host->setParent(window());
    host->setParentItem(window()->contentItem());
    host->setZ(1000);
}

// The number in an object name is a position, not the entry, so modelData decides the match. Null
// means not shown yet, which lets callers poll.
QQuickItem* HomeTree::menuEntry(const QString& prefix, int entry) const {
    for (int index = 0; index < 8; ++index) {
        QQuickItem* found = item(prefix + QString::number(index));
        if (found && found->property("modelData").toInt() == entry && shownUp(found))
            return found;
    }
    return nullptr;
}

// The phone and desktop menus number their entries differently, hence two arguments, of which the
// window's width picks one: 599 is a phone, 600 is not.
bool HomeTree::openModule(int desktopEntry, int phoneTile, const QString& shown) const {
    const bool phone = window()->width() < 600;
    if (!click(phone ? QStringLiteral("bottomNavManagement") : QStringLiteral("railFeatures")))
        return false;
    const QString prefix =
        phone ? QStringLiteral("menuMainTile") : QStringLiteral("menuFeatureItem");
    const int entry = phone ? phoneTile : desktopEntry;
    QQuickItem* found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = menuEntry(prefix, entry)) != nullptr; },
                         appearLimitMs) ||
        !clickAt(found) || !QTest::qWaitFor([&] { return this->shown(shown); }, appearLimitMs))
        return false;
    // The phone's menu can still be open over the new module; waiting until it is invisible keeps
    // it from catching the next click.
    if (phone && this->shown(QStringLiteral("menuMainClose"))) {
        if (!click(QStringLiteral("menuMainClose")))
            return false;
        return QTest::qWaitFor(
            [&] { return !find(QStringLiteral("menuMainSheet"))->property("visible").toBool(); },
            appearLimitMs);
    }
    return true;
}

bool HomeTree::closeStartBinding() const {
    const auto opened = [this] {
        QObject* dialog = find(QStringLiteral("dialogTtsStoresIssue"));
        return dialog && dialog->property("opened").toBool() ? dialog : nullptr;
    };
    // Waits for the dialog to finish opening before closing it. If it does not open within the
    // limit, the result is false.
    if (!QTest::qWaitFor([&] { return opened() != nullptr; }, appearLimitMs))
        return false;
    QMetaObject::invokeMethod(opened(), "close");
    return QTest::qWaitFor([this] { return closed(QStringLiteral("dialogTtsStoresIssue")); },
                           appearLimitMs);
}

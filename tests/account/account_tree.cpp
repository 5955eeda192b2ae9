/*
 * Loads the home route or one pushed page into a test window and drives it with clicks and keys.
 * Both builders fill a QML template with the route and pass it to loadInto, which works on the
 * tree they return. Clicks wait for the navigator to come to rest, and typing waits for the field
 * to have the focus. The screenshots switch the app-wide theme and end by setting it to light,
 * whatever it was before.
 */
#include "account_tree.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "core/constants/route_names.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "support/wait_for.h"
#include "ui_support/field_typing.h"

#include <QJsonDocument>
#include <QJsonObject>

AccountTree AccountTree::home(int width, int height) {
    // The home page by its route, as HomeTree loads it, with the app's questions on top.
    const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    Loader { objectName: "homeRoute"; anchors.fill: parent; focus: true; source: ROUTE }
    ConfirmationHost { anchors.fill: parent }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
                               .replace("ROUTE", '"' + route_names::homePage().toUtf8() + '"');
    AccountTree tree;
    loadInto(tree, qml, QStringLiteral("qrc:/account_test/Home.qml"), width, height);
    return tree;
}

// The page is pushed over an item named pageBelow, because a StackView does not pop its last item.
// A test can wait for pageBelow to show again to learn that the page has closed. The immediate
// push skips the opening transition.
AccountTree AccountTree::page(const QString& route, const QVariantMap& properties, int width,
                              int height) {
    // Compact JSON is also a valid object literal in QML's JavaScript, so it can stand as the
    // property argument of push; an empty map gives {}. The properties must therefore be values
    // that JSON can carry.
    const QByteArray props =
        QJsonDocument(QJsonObject::fromVariantMap(properties)).toJson(QJsonDocument::Compact);
    const QByteArray qml = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.Auth
Window {
    id: window
    visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window; navigator: navigator }
    AppLocale { languageCode: "in" }
    ThemeCubit { objectName: "themeHolder" }
    AppVersionCubit { objectName: "appVersionHolder" }
    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: Item { objectName: "pageBelow" }
        Component.onCompleted: push(ROUTE, PROPS, StackView.Immediate)
    }
    ConfirmationHost { anchors.fill: parent }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
                               .replace("ROUTE", '"' + route.toUtf8() + '"')
                               .replace("PROPS", props);
    AccountTree tree;
    loadInto(tree, qml, QStringLiteral("qrc:/account_test/Tree.qml"), width, height);
    return tree;
}

// Without an object named navigator in the tree there is no wait. The result is false when the
// navigator is still busy after appearLimitMs, otherwise it is that of clickAt.
bool AccountTree::click(const QString& objectName) const {
    // Not while a page slides in or out.
    if (QObject* navigator = find(QStringLiteral("navigator")))
        if (!QTest::qWaitFor([navigator] { return !navigator->property("busy").toBool(); },
                             appearLimitMs))
            return false;
    return clickAt(shownItem(objectName));
}

// Gives false when there is no input to type into or the focus does not arrive in time. An empty
// text only focuses the field and moves the cursor to its end, which prepares it for Backspace
// keys.
bool AccountTree::type(const QString& objectName, const QString& text) const {
    QQuickItem* field = shownItem(objectName);
    QQuickItem* input = textInputOf(field);
    // The labelled field types into a text edit.
    for (QQuickItem* candidate : field ? field->findChildren<QQuickItem*>() : QList<QQuickItem*>())
        if (!input && candidate->inherits("QQuickTextEdit"))
            input = candidate;
    if (!input)
        return false;
    // Keys are sent to the window, which hands them to the item with the active focus, so the wait
    // has to end before the first key.
    input->forceActiveFocus();
    if (!QTest::qWaitFor([input] { return input->hasActiveFocus(); }, appearLimitMs))
        return false;
    // Typing goes after what the field holds.
    QTest::keyClick(window(), Qt::Key_End);
    typeKeys(window(), text);
    return true;
}

void AccountTree::screenshots(const QString& name) const {
    // A toast of an earlier step would hide the page's top.
    CustomToast::instance().dismiss();
    // Light comes first and gives the plain name, then dark gives the name with _dark.
    for (const bool dark : {false, true}) {
        // The theme setting (the logo follows it) and the theme in force.
        awaitTask(AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark
                                                         : ThemeSettingEnum::light));
        AppTheme::instance().setDark(dark);
        screenshot(name + (dark ? QStringLiteral("_dark.png") : QStringLiteral(".png")));
    }
    // Both theme objects are singletons that outlive this tree, so without the reset the next
    // pictures or pages would start dark.
    awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
    AppTheme::instance().setDark(false);
}

/*
 * Builds a small QML window around one page and lets tests find, click, type into, resize and
 * photograph it by object name. `load` compiles the window from text with the route filled in, and
 * the other methods look items up afresh through one recursive search, so they follow the page as
 * it changes. Clicking needs an item that is shown, while typing just needs a text input. The
 * theme is process-wide, so taking pictures ends by putting the light one back.
 */
#include "login_tree.h"
#include "support/qml_messages.h"
#include "ui_support/field_typing.h"
#include "ui_support/settled_centre.h"

#include "core/configs/app_theme_mode.h"
#include "core/configs/qml/app_theme.h"
#include "support/test_paths.h"
#include "support/wait_for.h"
#include "ui_support/settled_picture.h"

#include <QDir>
#include <QQmlComponent>
#include <QTest>

namespace {

// Depth first, first match wins: the node itself, a window's content, QObject children, then
// visual children. Both child lists are walked because an item's visual parent need not be its
// QObject parent. An item in both lists is visited twice, which costs time but does not change the
// result.
QObject* pageTreeFind(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        if (QObject* found = pageTreeFind(window->contentItem(), name))
            return found;
    for (QObject* child : node->children())
        if (QObject* found = pageTreeFind(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = pageTreeFind(child, name))
                return found;
    return nullptr;
}

} // namespace

PageTree PageTree::load(const QString& route, int width, int height) {
    // ROUTE is replaced by the route in double quotes, so a route `a/B.qml` gives `initialItem:
    // "a/B.qml"`. The word must not occur elsewhere in this text, since `replace` changes each
    // occurrence.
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
    StackView { id: navigator; objectName: "navigator"; anchors.fill: parent; focus: true
                initialItem: ROUTE }
    CustomToastHost { anchors.fill: parent }
    ToastHost { anchors.fill: parent }
}
)")
                               .replace("ROUTE", '"' + route.toUtf8() + '"');
    PageTree tree;
    tree.engine = std::make_unique<QQmlEngine>();
    watchQmlMessages();
    tree.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(tree.engine.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/auth_test/Tree.qml")));
    tree.root.reset(component.create());
    // A failed load still returns a tree, one without a window, and the reason is just logged.
    // Tests check `window()` or `shown()` before relying on it; `resize` would dereference null.
    if (!tree.window())
        qWarning("%s", qPrintable(component.errorString()));
    else
        tree.resize(width, height);
    return tree;
}

QObject* PageTree::find(const char* objectName) const {
    return pageTreeFind(root.get(), QLatin1String(objectName));
}

QQuickItem* PageTree::item(const char* objectName) const {
    return qobject_cast<QQuickItem*>(find(objectName));
}

bool PageTree::shown(const char* objectName) const {
    QQuickItem* found = item(objectName);
    if (!found)
        return false;
    // Opacity is not inherited as a value: a child reports 1 under a parent at 0. Hence the walk
    // up to the root. Position and overlap are not looked at, so an item covered by another still
    // counts as shown.
    for (QQuickItem* up = found; up; up = up->parentItem())
        if (!up->isVisible() || up->opacity() <= 0)
            return false;
    return true;
}

QQuickItem* PageTree::currentPage() const {
    QObject* navigator = find("navigator");
    return navigator ? navigator->property("currentItem").value<QQuickItem*>() : nullptr;
}

bool PageTree::click(const char* objectName) const {
    // Also guarantees that `target` below is not null.
    if (!shown(objectName))
        return false;
    QQuickItem* target = item(objectName);
    const QPoint centre = settledCentre(target);
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
    return true;
}

bool PageTree::type(const char* objectName, const QString& text) const {
    // The field's own text input takes the keys.
    QQuickItem* input = textInputOf(item(objectName));
    if (!input)
        return false;
    // Keys go to the window, which hands them to the item with active focus. Text already in the
    // field is not cleared here; a test that replaces it empties the field first.
    input->forceActiveFocus();
    typeKeys(window(), text);
    return true;
}

void PageTree::resize(int width, int height) const {
    window()->resize(width, height);
    // A resize takes effect through events, so this waits until the content item has the new size.
    // On a timeout QVERIFY records the failure and leaves just this function; the calling test
    // runs on.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const QQuickItem* content = window()->contentItem();
            return content->width() == width && content->height() == height;
        },
        appearLimitMs));
}

void PageTree::screenshots(const QString& name, const QString& lightSuffix) const {
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    for (const bool dark : {false, true}) {
        // The theme setting (the logo follows it) and the theme in force.
        awaitTask(AppThemeMode::instance().setTheme(dark ? ThemeSettingEnum::dark
                                                         : ThemeSettingEnum::light));
        AppTheme::instance().setDark(dark);
        settleForPicture(window());
        const QImage image = window()->grabWindow();
        // `auth_login` without a suffix gives auth_login.png and auth_login_dark.png; with
        // `_light` the first becomes auth_login_light.png.
        const QString path = QDir(dir).absoluteFilePath(
            name + (dark ? QStringLiteral("_dark") : lightSuffix) + QStringLiteral(".png"));
        if (image.save(path))
            qInfo("screenshot: %s", qPrintable(path));
    }
    // Both settings are singletons, so without this the next test in the process would start dark.
    awaitTask(AppThemeMode::instance().setTheme(ThemeSettingEnum::light));
    AppTheme::instance().setDark(false);
}

/*
 * Builds a QML window around one gallery page and lets tests work on it: find items by object
 * name, click them, wait for a drawn frame and save a picture. loadGallery writes the QML source
 * as text, compiles it in an engine of its own and returns engine, window and page in one holder.
 * waitForFrame and screenshot need a loaded window; find and click answer null and false without
 * one.
 */
#include "gallery_window.h"
#include "support/qml_messages.h"
#include "ui_support/settled_centre.h"

#include "qml_plugin_imports.h"
#include "support/test_paths.h"

#include <QDir>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

// Links the plugin in statically; the `import Pelnari.KitGallery` in the source below relies on
// it.
Q_IMPORT_QML_PLUGIN(Pelnari_KitGalleryPlugin)

namespace {

// Depth first, the node itself before its children, object children before visual ones; the first
// match wins, so names should be unique within a page.
QObject* findBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    for (QObject* child : node->children())
        if (QObject* found = findBelow(child, name))
            return found;
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findBelow(child, name))
                return found;
    return nullptr;
}

} // namespace

QObject* GalleryWindow::find(const char* objectName) const {
    return window ? findBelow(window->contentItem(), QLatin1String(objectName)) : nullptr;
}

bool GalleryWindow::click(const char* objectName) const {
    auto* item = find<QQuickItem>(objectName);
    if (!item || !item->isVisible())
        return false;
    const QPoint centre = settledCentre(item);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    return true;
}

void GalleryWindow::waitForFrame() const {
    // The spy has to exist before the update, or a frame swapped early would be missed.
    QSignalSpy frames(window.get(), &QQuickWindow::frameSwapped);
    window->update();
    if (!frames.wait(5000))
        qWarning("no frame drawn");
}

void GalleryWindow::screenshot(const QString& name) const {
    QTest::qWait(100); // a frame after the last change, and asynchronous pictures
    const QImage image = window->grabWindow();
    const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
    QDir().mkpath(dir);
    const QString path = QDir(dir).absoluteFilePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path))
        qWarning("screenshot %s not saved", qPrintable(path));
    else
        qInfo("screenshot: %s", qPrintable(path));
}

GalleryWindow loadGallery(const QString& pageType, int width, int height,
                          const QVariantMap& properties) {
    GalleryWindow gallery;
    gallery.engine = std::make_unique<QQmlEngine>();
    watchQmlMessages();
    gallery.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The page type is pasted in as an element name, so the imports must provide it. Later
    // siblings draw on top, which puts questions and toasts over the page.
    const QString qml = QStringLiteral(R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
import Pelnari.KitGallery
Window {
    id: window
    width: %1; height: %2; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { languageCode: "in" }
    %3 { objectName: "galleryPage"; anchors.fill: parent }
    ConfirmationHost { anchors.fill: parent }
    CustomToastHost { anchors.fill: parent }
}
)")
                            .arg(width)
                            .arg(height)
                            .arg(pageType);
    QQmlComponent component(gallery.engine.get());
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/uikit_test/Gallery.qml")));
    // The cast gives null both for a failed creation and for a root that is no window.
    gallery.window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!gallery.window) {
        qWarning("%s", qPrintable(component.errorString()));
        return gallery;
    }
    gallery.page = gallery.find<QQuickItem>("galleryPage");
    // The page already exists here, so its bindings first ran with the default values.
    for (auto it = properties.begin(); it != properties.end(); ++it)
        gallery.page->setProperty(it.key().toUtf8(), it.value());
    gallery.window->requestActivate();
    if (!QTest::qWaitForWindowActive(gallery.window.get()))
        qWarning("gallery window not active");
    return gallery;
}

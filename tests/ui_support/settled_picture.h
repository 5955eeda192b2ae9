#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Every item of that name under `root` in the visual tree (delegates of views included).
inline QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    if (!root)
        return found;
    if (root->objectName() == name)
        found.append(root);
    for (QQuickItem* child : root->childItems())
        found += itemsNamed(child, name);
    return found;
}

// No picture of the kit's images and avatars in the window is still loading.
inline bool picturesArrived(QQuickWindow* window) {
    for (const QString& name :
         {QStringLiteral("customImagePicture"), QStringLiteral("profilePicture")})
        for (QQuickItem* picture : itemsNamed(window->contentItem(), name))
            if (picture->property("status").toInt() == 2) // Image.Loading
                return false;
    return true;
}

// Nothing in the window is still on its way: the kit's pictures have arrived, no page stack
// is moving and no popup is still opening or closing.
inline bool windowAtRest(QQuickWindow* window) {
    if (!picturesArrived(window))
        return false;
    const QList<QObject*> all = window->findChildren<QObject*>();
    for (QObject* object : all) {
        if (object->inherits("QQuickStackView") && object->property("busy").toBool())
            return false;
        if (object->inherits("QQuickPopup") &&
            object->property("visible").toBool() != object->property("opened").toBool())
            return false;
    }
    return true;
}

// Waits until the window is at rest and a frame after the last change is drawn: what a
// screenshot should show. Screenshots are artefacts, so this only warns when that never came.
inline void settleForPicture(QQuickWindow* window) {
    if (!QTest::qWaitFor([window] { return windowAtRest(window); }, 15000))
        qWarning("screenshot taken before the window came to rest");
    if (!window->isExposed())
        return;
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    if (!frames.wait(5000))
        qWarning("no frame drawn before the screenshot");
}

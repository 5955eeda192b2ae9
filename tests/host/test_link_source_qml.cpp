/*
 * Checks that QML and C++ share one LinkSource. A small component connects to the singleton, the
 * test delivers a launch through LinkSource::instance(), and the component's handler must have
 * stored the link.
 */
#include "core/platform/link_source.h"
#include "qml_plugin_imports.h"
#include "support/qml_messages.h"
#include "support/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

// Screens reach the link source as a QML singleton.
class LinkSourceQmlTest : public QObject {
    Q_OBJECT
private slots:
    void screensHearOfLinks() {
        QQmlEngine engine;
        watchQmlMessages();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pelnari.Core\n"
                          "QtObject {\n"
                          "  property url last\n"
                          "  property bool sameObject: LinkSource.initialLink.toString() === ''\n"
                          "  property var conn: Connections { target: LinkSource\n"
                          "    function onLinkReceived(link) { last = link } }\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        // True when initialLink reads as an empty url; that both sides use the same object is
        // shown by the delivery below.
        QVERIFY(screen->property("sameObject").toBool());

        // The result is compared right after this call with no event loop in between, so the
        // signal must reach the QML handler before receiveLaunch() returns.
        LinkSource::instance().receiveLaunch({QStringLiteral("pnchat://active?key=abc")});
        QCOMPARE(screen->property("last").toUrl(), QUrl(QStringLiteral("pnchat://active?key=abc")));
        // The engine does not own the process's link source.
        screen.reset();
    }
};

PELNARI_TEST(LinkSourceQmlTest)
#include "test_link_source_qml.moc"

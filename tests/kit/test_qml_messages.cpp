/*
 * Pins down isQmlFault, which decides from a message's kind, source file and text whether it
 * counts as a fault of the app's QML. Each data row is one logged message with the verdict
 * expected for it, and a single test body passes it to the function. The rows come largely in
 * contrasting groups, so that one changed element, such as the severity, the path or the cause,
 * flips the verdict.
 */
#include "support/qml_messages.h"
#include "support/test_registry.h"

#include <QTest>

// Which logged messages fail a screen test: those of the app's own QML, not Qt's or a test's.
class QmlMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void faultsOfTheAppsQmlOnly_data() {
        // The kind travels as an int and is cast back to QtMsgType at the call.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fault");
        const QString button =
            QStringLiteral("qrc:/qt/qml/Pelnari/Chat/widgets/inbox/ActionsBuyerButton.qml");
        QTest::newRow("invalid write")
            << int(QtWarningMsg) << button
            << button + QStringLiteral(":48: Error: Invalid write to global property "
                                       "\"awaitingTags\"")
            << true;
        // The context names no file here, so the app's path can only be recognised at the start of
        // the text.
        QTest::newRow("binding loop, no file in the context")
            << int(QtWarningMsg) << QString()
            << button + QStringLiteral(":61:5: QML Text: Binding loop detected for property "
                                       "\"width\"")
            << true;
        QTest::newRow("console.error of the app's QML")
            << int(QtCriticalMsg) << button << QStringLiteral("no buyer") << true;
        // Same file as the row above but of debug kind, so the path alone must not make a fault.
        QTest::newRow("console.log of the app's QML")
            << int(QtDebugMsg) << button << QStringLiteral("opened") << false;
        // Neither the context nor the text names a file, yet this one counts: the wording has to
        // be enough.
        QTest::newRow("component not ready")
            << int(QtWarningMsg) << QString()
            << QStringLiteral("QQmlComponent: Component is not ready") << true;
        // The wording is that of a real QML fault; only the path, outside qrc:/qt/qml/Pelnari,
        // clears it.
        QTest::newRow("a test's own QML")
            << int(QtWarningMsg) << QStringLiteral("qrc:/kit_test/Tree.qml")
            << QStringLiteral("qrc:/kit_test/Tree.qml:3: Unable to assign [undefined] to QString")
            << false;
        QTest::newRow("Qt's own QML")
            << int(QtWarningMsg)
            << QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Controls/Basic/Menu.qml")
            << QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Controls/Basic/Menu.qml:1: "
                              "TypeError: x")
            << false;
        QTest::newRow("a picture the network did not give")
            << int(QtWarningMsg) << QString()
            << QStringLiteral("qrc:/qt/qml/Pelnari/Widgets/image/CustomProfilePicture.qml:39:5: "
                              "QML QQuickImage: Connection refused")
            << false;
        // Differs from the row above only in the cause at the end. A refused connection depends on
        // the network, while a qrc path that cannot be opened is a file the app lacks.
        QTest::newRow("a picture missing from the app")
            << int(QtWarningMsg) << QString()
            << QStringLiteral("qrc:/qt/qml/Pelnari/Widgets/image/CustomProfilePicture.qml:39:5: "
                              "QML QQuickImage: Cannot open: qrc:/assets/none.png")
            << true;
        QTest::newRow("a C++ warning")
            << int(QtWarningMsg) << QString() << QStringLiteral("screenshot not saved: /tmp/a.png")
            << false;
    }
    void faultsOfTheAppsQmlOnly() {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, fault);
        // Kept in a named variable because constData() points into it and must stay valid during
        // the call. An empty file column is passed as a null pointer, the form a log context has
        // when it knows no source.
        const QByteArray fileName = file.toUtf8();
        QCOMPARE(isQmlFault(QtMsgType(kind), file.isEmpty() ? nullptr : fileName.constData(), text),
                 fault);
    }
};

PELNARI_TEST(QmlMessagesTest)

#include "test_qml_messages.moc"

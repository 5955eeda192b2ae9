/*
 * Builds a QML page from a list of type names, creates it in a real engine and checks that each
 * cubit on it can be found and used. The process locator has to exist before the page, since the
 * holders take their dependencies from it on creation. Two of them are then driven by
 * invokeMethod, the way QML reaches them: one through a property binding, the other through a
 * request to the fake backend.
 */
#include "qml_plugin_imports.h"
#include "support/qml_messages.h"

#include "core/abstract/cubit_base.h"
#include "core/services/local/preference_store.h"
#include "cubits/close_chat/close_chat_cubit.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/signed_in_process_locator.h"
#include "support/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using ProcessLocator = SignedInProcessLocator;

// A name serves twice, as the QML type to declare and as the objectName to find it by, so it must
// match the registered type exactly. A new holder is covered by adding its name here.
const char* const holderNames[] = {
    "SelectionBuyerCubit",   "ReadAllCubit",    "ChatActionCubit",  "CloseChatCubit",
    "SetAssignCubit",        "TagsCubit",       "TagCubit",         "TagActionCubit",
    "ViewsMainCubit",        "ViewsUserCubit",  "ViewCubit",        "SyncBuyerCubit",
    "MonitorSyncBuyerCubit", "SyncGlobalCubit", "MonitorSyncCubit", "SentimentCountCubit"};

} // namespace

// Pages declare the inbox action holders in QML: each is made with its dependencies from the
// process locator, and its state and starters are reachable from QML.
class HoldersInQmlTest : public QObject {
    Q_OBJECT

private slots:
    void pagesDeclareEveryHolder() {
        // Made once and never deleted, so the services the holders use outlive both the page and
        // the engine.
        static ProcessLocator* const process = new ProcessLocator;
        QByteArray qml = "import QtQuick\nimport Pelnari.Chat\nItem {\n";
        for (const char* name : holderNames)
            qml += QByteArray("    ") + name + " { objectName: \"" + name + "\" }\n";
        // The binding reads the state through the type name, without an id. It starts at 0 and
        // must follow the selection when a buyer is added.
        qml += "    property int picked: SelectionBuyerCubit.state.buyerIds.length\n}\n";
        QQmlEngine engine;
        watchQmlMessages();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/inbox_actions_test/Page.qml")));
        // Declared after the engine, the page is destroyed before it, as objects created by an
        // engine require.
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));

        for (const char* name : holderNames)
            QVERIFY2(page->findChild<CubitBase*>(QLatin1String(name)), name);

        auto* selection = page->findChild<CubitBase*>(QStringLiteral("SelectionBuyerCubit"));
        QVERIFY(QMetaObject::invokeMethod(selection, "setReadChatSelection", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(selection, "addBuyer", Q_ARG(qint64, 5)));
        QCOMPARE(page->property("picked").toInt(), 1);

        // The buyer comes from the backend's own rows, so closing the chat meets a conversation
        // the server knows.
        const QJsonObject row = process->http.backend.world().conversations.rows().first();
        auto* close = page->findChild<CubitBase*>(QStringLiteral("CloseChatCubit"));
        QVERIFY(QMetaObject::invokeMethod(
            close, "closeChat", Q_ARG(qint64, row.value(QStringLiteral("buyer_id")).toInteger()),
            Q_ARG(QString, QStringLiteral("Rina")), Q_ARG(bool, true)));
        // The close goes over the network and invokeMethod does not wait for it, so the state is
        // polled until it succeeds or the time runs out.
        QTRY_COMPARE(close->property("state").value<CloseChatState>().kind,
                     int(CloseChatState::success));
    }
};

PELNARI_TEST(HoldersInQmlTest)
#include "test_holders_in_qml.moc"

/*
 * Builds a QML page from a string that declares every holder in a list, then checks that each can
 * be created and found. An item on the same page binds to three of the holders through their type
 * names. The test then drives the holders from C++ and reads the item's properties, which shows
 * that a state change travels through the binding. The process locator must exist before the page
 * is created, because the holders take their dependencies from it.
 */
#include "qml_plugin_imports.h"
#include "support/qml_messages.h"

#include "core/abstract/cubit_base.h"
#include "core/services/local/preference_store.h"
#include "feature/data/local/hive_service.h"
#include "feature/data/local/local_data_source.h"
#include "feature/data/remote/vault_api_service.h"
#include "injection/service_locator.h"
#include "injection/service_locator_init.h"
#include "support/signed_in_process_locator.h"
#include "support/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using SideProcessLocator = SignedInProcessLocator;

// Each name serves as both the QML type and the objectName, so an entry added here is declared and
// looked up without further changes.
const char* const sideHolderNames[] = {
    "BuyerProfileCubit", "AttachmentPinnedCubit", "AIAssistCubit",
    "AISettingCubit",    "MessageActivityCubit",  "MenuAttachmentCubit",
    "OrdersCubit",       "ProductsCubit",         "VouchersCubit",
    "OrderCubit",        "TagsBuyerCubit",        "AgentsBuyerCubit",
    "GroupsBuyerCubit",  "ShortcutsCubit",        "ShortcutCategoryCubit",
    "StickersCubit",     "SaveImageCubit",        "SaveVideoCubit"};

} // namespace

// Pages declare the side-panel and composer holders in QML: each is made with its dependencies
// from the process locator, and items below reach its state through the attached form.
class SideHoldersInQmlTest : public QObject {
    Q_OBJECT

private slots:
    void pagesDeclareEveryHolder() {
        // Held by a static pointer and not deleted, so it outlives the engine and the page below.
        static SideProcessLocator* const process = new SideProcessLocator;
        QByteArray qml = "import QtQuick\nimport Pelnari.Chat\nimport Pelnari.Widgets\nItem {\n";
        for (const char* name : sideHolderNames)
            qml += QByteArray("    ") + name + " { objectName: \"" + name + "\" }\n";
        // The profile is empty until a load succeeds, so the binding falls back to an empty name
        // instead of reading a field of nothing.
        qml += "    Item { objectName: \"panel\"\n"
               "        property string buyerName: BuyerProfileCubit.state.profile"
               " ? BuyerProfileCubit.state.profile.buyerName : \"\"\n"
               "        property int stickerGroups: StickersCubit.state.shopee.length\n"
               "        property int menu: MenuAttachmentCubit.state.menu\n    }\n}\n";
        QQmlEngine engine;
        watchQmlMessages();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/side_holders_test/Page.qml")));
        // Declared after the engine and the component, so the page is destroyed before them.
        std::unique_ptr<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        // The lookup asks for the type as well as the name, and a failure prints the name of the
        // holder concerned.
        for (const char* name : sideHolderNames)
            QVERIFY2(page->findChild<CubitBase*>(QLatin1String(name)), name);
        QObject* panel = page->findChild<QObject*>(QStringLiteral("panel"));
        QVERIFY(panel);

        const QJsonObject row = process->http.backend.world().conversations.rows().first();
        auto* profile = page->findChild<CubitBase*>(QStringLiteral("BuyerProfileCubit"));
        // CubitBase is the static type here, so the method is called by name, and the argument
        // must be a qint64 to match it.
        QVERIFY(QMetaObject::invokeMethod(
            profile, "loadProfile",
            Q_ARG(qint64, row.value(QStringLiteral("buyer_id")).toInteger())));
        QTRY_COMPARE(panel->property("buyerName").toString(),
                     row.value(QStringLiteral("buyer_name")).toString());
        // The sticker holder loads as soon as it is made.
        QTRY_COMPARE(panel->property("stickerGroups").toInt(), 1);
        auto* menus = page->findChild<CubitBase*>(QStringLiteral("MenuAttachmentCubit"));
        QVERIFY(QMetaObject::invokeMethod(menus, "showMenu", Q_ARG(int, 3)));
        // A plain compare, unlike the two waits above: the state and its binding must be up to
        // date when showMenu returns.
        QCOMPARE(panel->property("menu").toInt(), 3);
    }
};

PELNARI_TEST(SideHoldersInQmlTest)
#include "test_side_holders_in_qml.moc"

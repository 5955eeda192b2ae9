#include "cubits/buyers/buyers_cubit.h"
#include "cubits/need_admin/need_admin_cubit.h"
#include "cubits/tag_action/tag_action_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Stand-ins for the tag list and form with the host's contract.
const QByteArray tagsDialogQml = R"(
import QtQuick
import QtQuick.Controls.Basic
Popup { objectName: "tagsDialogUnderTest"; property var currentTagId; signal tagChosen(var tagId) }
)";
const QByteArray tagFormQml = R"(
import QtQuick
import QtQuick.Controls.Basic
Popup { objectName: "tagFormUnderTest"; property var tag }
)";

QObject* shownDialog(QObject* host) {
    return host->property("shown").value<QObject*>();
}

QString shownName(QObject* host) {
    QObject* dialog = shownDialog(host);
    return dialog ? dialog->objectName() : QString();
}

} // namespace

// The tag panel's requests open the tag list and form through the inbox's host; a pick is
// saved for the conversation that opened the list, and a closed form returns to its list.
class TagPanelTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { CustomToast::instance().dismiss(); }

    void panelOpensItsDialogsAndCarriesTheOutcome() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        auto* buyers = tree.find<BuyersCubit>("buyersHolder");
        QVERIFY(buyers);
        QTRY_VERIFY_WITH_TIMEOUT(buyers->rows().count() > 0, 10000);
        auto* panel = tree.find<TagActionCubit>("tagActionHolder");
        QObject* host = tree.find("tagDialogsHost");
        QVERIFY(panel && host);
        QQmlEngine* engine = qmlEngine(host);
        QQmlComponent list(engine), form(engine);
        list.setData(tagsDialogQml, QUrl(u"qrc:/tag_panel_test/List.qml"_s));
        form.setData(tagFormQml, QUrl(u"qrc:/tag_panel_test/Form.qml"_s));
        QVERIFY2(list.isReady() && form.isReady(),
                 qPrintable(list.errorString() + form.errorString()));
        host->setProperty("tagsDialog", QVariant::fromValue(&list));
        host->setProperty("tagFormDialog", QVariant::fromValue(&form));

        const ConversationEntity conversation = buyers->rows().items().first();
        const qint64 tagId =
            world.backend.world().tags.rows().last().value(u"tag_id"_s).toInteger();
        QVERIFY(!conversation.tagBuyer || conversation.tagBuyer->tagId != tagId);

        // The form returns to the list of the same conversation when it closes.
        panel->showTags(conversation);
        QTRY_COMPARE(shownName(host), u"tagsDialogUnderTest"_s);
        QTRY_VERIFY(shownDialog(host)->property("opened").toBool());
        panel->showAddTag();
        QTRY_COMPARE(shownName(host), u"tagFormUnderTest"_s);
        QVERIFY(shownDialog(host)->property("tag").isNull());
        QTRY_VERIFY(shownDialog(host)->property("opened").toBool());
        QMetaObject::invokeMethod(shownDialog(host), "close");
        QTRY_COMPARE(shownName(host), u"tagsDialogUnderTest"_s);
        QCOMPARE(panel->state().buyerIdValue(), conversation.buyerId);

        // A pick is saved as the conversation's tag and closes the panel.
        QMetaObject::invokeMethod(shownDialog(host), "tagChosen", Q_ARG(QVariant, tagId));
        QCOMPARE(panel->state().actionValue(), -1);
        QTRY_COMPARE(CustomToast::instance().message(), u"Perubahan disimpan"_s);
        const auto row = [&] {
            for (const ConversationEntity& item : buyers->rows().items())
                if (item.buyerId == conversation.buyerId)
                    return item;
            return ConversationEntity{};
        };
        QTRY_VERIFY(row().tagBuyer && row().tagBuyer->tagId == tagId);
    }

    // The inbox page holds the need-admin holder, which stays as it starts.
    void needAdminHolderStaysEmpty() {
        HomeWorld world;
        HomeTree tree = HomeTree::load(1280);
        QTRY_VERIFY(tree.find("needAdminHolder"));
        QCOMPARE(tree.find<NeedAdminCubit>("needAdminHolder")->state(), NeedAdminState{});
    }
};

PELNARI_TEST(TagPanelTest)
#include "test_tag_panel.moc"

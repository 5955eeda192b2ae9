#include "cubits/buyers/buyers_cubit.h"
#include "cubits/need_admin/need_admin_cubit.h"
#include "cubits/tag_action/tag_action_cubit.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The name of the host's dialog that is open, if any.
QString shownName(QObject* host) {
    for (const char* name : {"tagsDialog", "tagFormDialog"}) {
        QObject* dialog = host->findChild<QObject*>(QString::fromLatin1(name));
        if (dialog && dialog->property("opened").toBool())
            return dialog->objectName();
    }
    return QString();
}

QObject* shownDialog(QObject* host) {
    const QString name = shownName(host);
    return name.isEmpty() ? nullptr : host->findChild<QObject*>(name);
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
        const ConversationEntity conversation = buyers->rows().items().first();
        const qint64 tagId =
            world.backend.world().tags.rows().last().value(u"tag_id"_s).toInteger();
        QVERIFY(!conversation.tagBuyer || conversation.tagBuyer->tagId != tagId);

        // The form returns to the list of the same conversation when it closes.
        panel->showTags(conversation);
        QTRY_COMPARE(shownName(host), u"tagsDialog"_s);
        panel->showAddTag();
        QTRY_COMPARE(shownName(host), u"tagFormDialog"_s);
        QVERIFY(shownDialog(host)->property("tag").isNull());
        QMetaObject::invokeMethod(shownDialog(host), "close");
        QTRY_COMPARE(shownName(host), u"tagsDialog"_s);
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

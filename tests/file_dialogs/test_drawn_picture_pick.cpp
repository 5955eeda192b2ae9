#include "composer_screen/conversation_tree.h"
#include "core/services/ui_context.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "drawn_file_dialog.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home/home_world.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/theme_screenshots.h"

#include <QImage>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// "Pilih Foto" from the conversation's picture button with the app's own file dialogs where
// the platform has no native one: the dialog Qt draws opens in the window at the pictures'
// filters, and what the user answers there is sent, or nothing.
class DrawnPicturePickTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;
    QObject m_navigator;

    QList<RecordedRequest> replies() const {
        return m_world->backend.requestsTo(u"chat/session/%1/reply"_s.arg(HomeWorld::seededBuyer));
    }
    qsizetype uploads() const { return m_world->backend.requestsTo(u"storage/upload"_s).size(); }

private slots:
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = ConversationTree::load(1280, 720);
        QVERIFY(m_tree.window());
        // The column has no page stack: its window is the app's, as the mounted root makes it.
        UiContext::instance().mount(&m_navigator, m_tree.window());
        auto* buyers = m_tree.find<BuyersCubit>(u"buyersHolder"_s);
        auto* thread = m_tree.find<MessagesCubit>(u"messagesHolder"_s);
        QVERIFY(buyers && thread);
        awaitTask(buyers->getConversationList(std::nullopt, true));
        buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selected));
        QTRY_COMPARE_WITH_TIMEOUT(thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        QTRY_VERIFY(m_tree.shown(u"attachmentImage"_s));
    }
    void cleanup() {
        CustomToast::instance().dismiss();
        UiContext::instance().unmount(&m_navigator);
        m_tree = {};
        m_world.reset();
    }

    void pickedPictureIsSent_data() {
        QTest::addColumn<bool>("opened"); // the user opens the picture, or cancels
        QTest::newRow("opened") << true;
        QTest::newRow("cancelled") << false;
    }
    void pickedPictureIsSent() {
        QFETCH(bool, opened);
        QTemporaryDir dir;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(dir.filePath(u"kemeja.png"_s)));
        const qsizetype repliesBefore = replies().size();
        const qsizetype uploadsBefore = uploads();

        QVERIFY(m_tree.click(u"attachmentImage"_s));
        QTRY_VERIFY(m_tree.shown(u"imageSourceGallery"_s));
        QVERIFY(m_tree.click(u"imageSourceGallery"_s));
        const DrawnFileDialog dialog{m_tree};
        QTRY_VERIFY_WITH_TIMEOUT(dialog.shown(), 15000);
        dialog.goTo(dir.path());
        QTRY_VERIFY(dialog.fileRow(u"kemeja.png"_s));
        if (opened)
            QVERIFY(saveThemeScreenshots(m_tree.window(), u"file_dialog_drawn_open"_s));
        QVERIFY(m_tree.clickAt(dialog.fileRow(u"kemeja.png"_s)));
        QTRY_VERIFY(dialog.button(opened ? u"Pilih"_s : u"Batalkan"_s));
        QVERIFY(m_tree.clickAt(dialog.button(opened ? u"Pilih"_s : u"Batalkan"_s)));

        QObject* choice = m_tree.find(u"imageSourceChoice"_s);
        QVERIFY(choice);
        QTRY_VERIFY(!choice->property("busy").toBool());
        QTRY_VERIFY(!dialog.shown());
        if (!opened) {
            QCOMPARE(replies().size(), repliesBefore);
            QCOMPARE(uploads(), uploadsBefore);
            QVERIFY(!CustomToast::instance().showing());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(replies().size(), repliesBefore + 1, 15000);
        QCOMPARE(uploads(), uploadsBefore + 1);
        // The picture went up as the picker's JPEG.
        QVERIFY(m_world->backend.requestsTo(u"storage/upload"_s).last().body.contains("JFIF"));
        const QJsonObject extra =
            replies().last().bodyJson().object().value(u"extra_info"_s).toObject();
        QVERIFY(!extra.value(u"image_url"_s).toString().isEmpty());
        QCOMPARE(extra.value(u"attachment_type"_s).toInt(), 2);
    }

    // Where no dialog can be shown (here: no window of the app), the user is told and the log
    // says why; nothing is sent.
    void withoutADialogTheUserIsTold() {
        UiContext::instance().unmount(&m_navigator);
        const qsizetype repliesBefore = replies().size();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"no file dialog can be shown: no window"_s));
        QVERIFY(m_tree.click(u"attachmentImage"_s));
        QTRY_VERIFY(m_tree.shown(u"imageSourceGallery"_s));
        QVERIFY(m_tree.click(u"imageSourceGallery"_s));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().kind(), int(CustomToast::Error));
        QCOMPARE(CustomToast::instance().message(), u"Jendela pilih file tidak dapat dibuka"_s);
        QVERIFY(!m_tree.find(u"fileDialog"_s));
        QCOMPARE(replies().size(), repliesBefore);
    }
};

PELNARI_TEST(DrawnPicturePickTest)
#include "test_drawn_picture_pick.moc"

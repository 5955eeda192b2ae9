/*
 * Drives the composer's attachment buttons in a loaded conversation column against a test backend.
 * initTestCase registers recording versions of the file dialog and the camera once; init then
 * builds a new world and tree for each test and opens the seeded conversation. The tests click by
 * object name and read the outcome from the controller, the cubits or the requests the backend
 * recorded. The tree works on top of the world, so it is loaded after it and dropped before it.
 */
#include "center_content/center_chat_controller.h"
#include "composer_screen/conversation_tree.h"
#include "core/platform/camera_platform.h"
#include "core/platform/file_dialogs.h"
#include "cubits/buyers/buyers_cubit.h"
#include "cubits/menu_attachment/menu_attachment_cubit.h"
#include "cubits/message_activity/message_activity_cubit.h"
#include "cubits/messages/messages_cubit.h"
#include "feature/domain/entities/product/product_entity.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home/home_world.h"
#include "injection/service_locator.h"
#include "support/recording_camera_platform.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/theme_screenshots.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 mebibytes2 = 2 * 1024 * 1024;

// What the user is in the middle of when the buttons are checked: nothing, editing a message, or
// staging products.
enum class Doing { nothing, editing, staging };

// A real picture padded to exactly `size` bytes (readers stop at the picture's end).
void writePictureBytes(const QString& path, qint64 size) {
    // An 8 by 8 PNG is far smaller than the sizes the tests ask for, which leaves room for the
    // padding.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));
    // The padding length below would be negative otherwise. A failed QVERIFY leaves only this
    // helper: the failure is recorded, but the calling test runs on.
    QVERIFY(bytes.size() <= size);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when it goes out of scope here; the full size is on disk
    // once the helper returns.
    file.write(bytes);
}

} // namespace

Q_DECLARE_METATYPE(Doing)

// The wide composer's attachment buttons in the desktop conversation column.
class ComposerAttachmentsTest : public QObject {
    Q_OBJECT
private:
    // Declared before the tree, so that on destruction, too, the tree goes first and the world
    // after it.
    std::unique_ptr<HomeWorld> m_world;
    ConversationTree m_tree;
    // Looked up in the tree by init for each test and owned elsewhere; they must not be used after
    // cleanup has dropped the tree.
    BuyersCubit* m_buyers = nullptr;
    MessagesCubit* m_thread = nullptr;

    CenterChatController* controller() const { return m_tree.controller(); }
    MenuAttachmentCubit* menu() const { return m_tree.find<MenuAttachmentCubit>(u"menuHolder"_s); }
    MessageActivityCubit* activity() const {
        return m_tree.find<MessageActivityCubit>(u"activityHolder"_s);
    }
    // The cast holds only because initTestCase registers a RecordingFileDialogs under this
    // interface. Registering another type there would make it undefined behaviour; the same goes
    // for the camera below.
    static RecordingFileDialogs& dialogs() {
        return static_cast<RecordingFileDialogs&>(di().get<FileDialogs>());
    }
    static RecordingCameraPlatform& camera() {
        return static_cast<RecordingCameraPlatform&>(di().get<CameraPlatform>());
    }
    // Returns all replies recorded so far for the seeded buyer, so a test has to compare against a
    // count taken beforehand.
    QList<RecordedRequest> replies() const {
        return m_world->backend.requestsTo(u"chat/session/%1/reply"_s.arg(HomeWorld::seededBuyer));
    }
    qsizetype uploads() const { return m_world->backend.requestsTo(u"storage/upload"_s).size(); }
    // The open conversation again, on another channel.
    void chooseChannel(qint64 channelId) {
        // Works on a copy, so the cubit's own state changes only through selectBuyer. buyerActive
        // must be set already, which init sees to.
        ConversationEntity conversation = *m_buyers->state().buyerActive->conversation;
        conversation.channelId = channelId;
        m_buyers->selectBuyer(conversation, BuyerOngoingEnum::selected);
        // Waits until the controller has the new channel, so that checks made afterwards do not
        // see the buttons of the old one.
        QTRY_COMPARE(controller()->property("channelId").toDouble(), double(channelId));
    }
    void type(const QString& text) {
        // The click gives the input the focus; the key events go to the window and would otherwise
        // land elsewhere.
        QVERIFY(m_tree.click(u"composerInput"_s));
        for (const QChar c : text)
            QTest::keyClick(m_tree.window(), c.toLatin1());
    }

private slots:
    void initTestCase() {
        // The pickers are the platform's; the column takes them from the locator, as in the app.
        di().registerLazySingleton<FileDialogs>(
            [] { return std::make_unique<RecordingFileDialogs>(); });
        di().registerLazySingleton<CameraPlatform>(
            [] { return std::make_unique<RecordingCameraPlatform>(); });
        // Set once for the whole class, unlike the world and the tree, which are new for each
        // test.
        camera().cameras = {{u"cam0"_s, u"Front Camera"_s}};
    }
    void init() {
        m_world = std::make_unique<HomeWorld>();
        m_tree = ConversationTree::load();
        QVERIFY(m_tree.window());
        m_buyers = m_tree.find<BuyersCubit>(u"buyersHolder"_s);
        m_thread = m_tree.find<MessagesCubit>(u"messagesHolder"_s);
        // The list is awaited before a buyer is chosen by id, and then the thread and the image
        // button are waited for, so a test starts with the conversation fully open.
        awaitTask(m_buyers->getConversationList(std::nullopt, true));
        m_buyers->selectBuyerById(HomeWorld::seededBuyer, int(BuyerOngoingEnum::selected));
        QTRY_COMPARE_WITH_TIMEOUT(m_thread->state().fetchStatus, DataStatusEnum::loaded, 20000);
        QTRY_VERIFY(m_tree.shown(u"attachmentImage"_s));
    }
    void cleanup() {
        // The toast is one shared instance that outlives the tree. Left showing after a refused
        // picture, it would satisfy the toast check of the next row at once.
        CustomToast::instance().dismiss();
        m_tree = {};
        m_world.reset();
    }

    // Stickers follow the channel id and step aside while a message is acted on or edited;
    // quick replies and emoji step aside while products are staged; the picture stays.
    void buttonsFollowTheConversation_data() {
        QTest::addColumn<qint64>("channelId");
        QTest::addColumn<Doing>("doing");
        QTest::addColumn<bool>("quickReply");
        QTest::addColumn<bool>("sticker");
        // Channels 64 and 4 have stickers, 128 and 131076 do not. Editing hides the sticker button
        // on 64 as well, while staging products leaves it to the channel and hides the quick reply
        // button instead.
        QTest::newRow("Shopee") << qint64(64) << Doing::nothing << true << true;
        QTest::newRow("Lazada") << qint64(4) << Doing::nothing << true << true;
        QTest::newRow("Tokopedia") << qint64(128) << Doing::nothing << true << false;
        QTest::newRow("TikTok Shop") << qint64(131076) << Doing::nothing << true << false;
        QTest::newRow("Shopee while editing") << qint64(64) << Doing::editing << true << false;
        QTest::newRow("Shopee with products staged")
            << qint64(64) << Doing::staging << false << true;
        QTest::newRow("Tokopedia with products staged")
            << qint64(128) << Doing::staging << false << false;
    }
    void buttonsFollowTheConversation() {
        QFETCH(qint64, channelId);
        QFETCH(Doing, doing);
        QFETCH(bool, quickReply);
        QFETCH(bool, sticker);
        chooseChannel(channelId);
        if (doing == Doing::editing) {
            MessageEntity message;
            message.messageId = 1;
            message.content = u"halo"_s;
            activity()->updateMessageActivity(MessageActivityEnum::onEditMessage, message);
        } else if (doing == Doing::staging) {
            // One default-built product is enough; what counts is that something is staged.
            activity()->attachProducts({ProductEntity{}});
        }
        // Polled because the buttons may follow the change with a delay. The checks after it read
        // the state once.
        QTRY_COMPARE(m_tree.shown(u"attachmentSticker"_s), sticker);
        QVERIFY(m_tree.shown(u"attachmentImage"_s));
        QCOMPARE(m_tree.shown(u"attachmentQuickReply"_s), quickReply);
        // Emoji and quick reply appear and vanish together, so one table column serves both.
        QCOMPARE(m_tree.shown(u"attachmentEmoji"_s), quickReply);
    }

    // Quick Reply clears a lone "/" and opens the shortcut list; a longer text stays.
    void quickReplyOpensTheShortcuts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // A null QString compares equal to an empty one, so this row expects a cleared composer.
        QTest::newRow("a lone slash") << u"/"_s << QString();
        QTest::newRow("a longer slash text") << u"/ab"_s << u"/ab"_s;
        QTest::newRow("plain text") << u"halo"_s << u"halo"_s;
    }
    void quickReplyOpensTheShortcuts() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        type(typed);
        // The click has to wait until the whole text has reached the controller; with "/ab" half
        // typed, the lone slash would be cleared and the row would fail.
        QTRY_COMPARE(controller()->composerText(), typed);
        QVERIFY(m_tree.click(u"attachmentQuickReply"_s));
        QTRY_VERIFY(m_tree.shown(u"shortcutMenuTablet"_s));
        QCOMPARE(menu()->state().menu, MenuAttachmentMessageEnum::shortcut);
        QCOMPARE(controller()->composerText(), kept);
    }

    // Emoji go into the composer's text; stickers open the conversation's set. Both panels
    // are photographed in both themes.
    void emojiAndStickerPanels() {
        // Channel 64 is one of those with a sticker button, which the second half of this test
        // clicks.
        chooseChannel(64);
        type(u"halo "_s);
        QVERIFY(m_tree.click(u"attachmentEmoji"_s));
        QTRY_VERIFY(m_tree.shown(u"emoticonChatView"_s));
        QTRY_VERIFY(m_tree.shown(u"emojiTab1"_s));
        QVERIFY(m_tree.click(u"emojiTab1"_s));
        QTRY_VERIFY(m_tree.shown(u"emoji_0"_s));
        QVERIFY(saveThemeScreenshots(m_tree.window(), u"composer_emoji_panel"_s));
        QVERIFY(m_tree.click(u"emoji_0"_s));
        QTRY_VERIFY(controller()->composerText().startsWith(u"halo "_s));
        // "halo " is 5 code units long, so a larger size means that something was added behind it,
        // whichever emoji the cell holds.
        QVERIFY(controller()->composerText().size() > 5);

        QVERIFY(m_tree.click(u"attachmentSticker"_s));
        // Opening the stickers closes the emoji panel; the two are not shown side by side.
        QTRY_VERIFY(!m_tree.shown(u"emoticonChatView"_s));
        QTRY_VERIFY(m_tree.shown(u"stickerChatView"_s));
        QTRY_VERIFY_WITH_TIMEOUT(m_tree.shown(u"stickerCell0"_s), 15000);
        // The sticker pictures can arrive later than their cells, so this call also passes a check
        // that they are there, which the emoji panel does without.
        QVERIFY(saveThemeScreenshots(m_tree.window(), u"composer_sticker_panel"_s,
                                     [this] { return picturesArrived(m_tree.window()); }));
    }

    // A picture from the library or the camera leaves at once when it is at most 2 MiB; one
    // byte more is refused with the size toast. Either way the typed text stays.
    void pictureIsSent_data() {
        QTest::addColumn<bool>("fromCamera");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("sent");
        // The limit is 2 * 1024 * 1024 = 2097152 bytes and is inclusive: that size is sent,
        // 2097153 is refused. Both sources get the same two rows, so they have to keep to the same
        // limit.
        QTest::newRow("library, exactly 2 MiB") << false << mebibytes2 << true;
        QTest::newRow("library, one byte more") << false << mebibytes2 + 1 << false;
        QTest::newRow("camera, exactly 2 MiB") << true << mebibytes2 << true;
        QTest::newRow("camera, one byte more") << true << mebibytes2 + 1 << false;
    }
    void pictureIsSent() {
        QFETCH(bool, fromCamera);
        QFETCH(qint64, bytes);
        QFETCH(bool, sent);
        // The directory and the picture in it are deleted when the test function returns, so the
        // waits for sending have to stay inside it.
        QTemporaryDir dir;
        dialogs().pickAnswer = dir.filePath(u"picked.png"_s);
        writePictureBytes(*dialogs().pickAnswer, bytes);
        // The camera's picture gets its size here, while the file written above serves the
        // library. Both are set for each row, because the recording objects are shared between
        // rows.
        camera().pictureBytes = bytes;
        type(u"halo"_s);
        // Counted after typing and before the first click, so the checks below measure just what
        // the picture causes.
        const qsizetype repliesBefore = replies().size();
        const qsizetype uploadsBefore = uploads();

        QVERIFY(m_tree.click(u"attachmentImage"_s));
        QTRY_VERIFY(m_tree.shown(u"imageSourceGallery"_s));
        if (fromCamera) {
            QVERIFY(m_tree.click(u"imageSourceCamera"_s));
            // The camera takes two steps: the picture is taken first, and the send button is
            // waited for before it can be clicked.
            QTRY_VERIFY(m_tree.shown(u"cameraTake"_s));
            QVERIFY(m_tree.click(u"cameraTake"_s));
            QTRY_VERIFY(m_tree.shown(u"cameraSend"_s));
            QVERIFY(m_tree.click(u"cameraSend"_s));
        } else {
            QVERIFY(m_tree.click(u"imageSourceGallery"_s));
        }

        if (sent) {
            // The reply carries the picture's address, so it can only follow the upload. Once it
            // has arrived, the upload count can be read without waiting.
            QTRY_COMPARE_WITH_TIMEOUT(replies().size(), repliesBefore + 1, 15000);
            QCOMPARE(uploads(), uploadsBefore + 1);
            const QJsonObject extra =
                replies().last().bodyJson().object().value(u"extra_info"_s).toObject();
            QVERIFY(!extra.value(u"image_url"_s).toString().isEmpty());
            QCOMPARE(extra.value(u"attachment_type"_s).toInt(), 2);
        } else {
            // The toast marks the moment of refusal. Unchanged counts mean little before it, as
            // the request might still be on its way.
            QTRY_VERIFY(CustomToast::instance().showing());
            if (fromCamera) {
                // The refused picture stays in the camera until it is closed.
                QVERIFY(m_tree.shown(u"cameraSend"_s));
                QVERIFY(m_tree.click(u"cameraClose"_s));
                QTRY_VERIFY(!m_tree.shown(u"cameraClose"_s));
            }
            QCOMPARE(replies().size(), repliesBefore);
            QCOMPARE(uploads(), uploadsBefore);
        }
        // The picture goes out as a reply of its own and must not take the typed text with it or
        // clear it, whether it is sent or refused.
        QCOMPARE(controller()->composerText(), u"halo"_s);
        // The reply's outcome is stored before the tree goes.
        if (sent)
            QTRY_VERIFY_WITH_TIMEOUT(m_thread->state().messages.first().messageId.has_value(),
                                     15000);
    }
};

PELNARI_TEST(ComposerAttachmentsTest)
#include "test_composer_attachments.moc"

#include "cubits/messages/thread_newest.h"
#include "feature/domain/entities/upload/upload_image_param.h"
#include "feature/domain/usecases/chat/reply_message_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "support/test_registry.h"

#include "reply_items.h"

namespace cut_off_send {

using namespace reply_items;

// A reply whose send a killed program left unfinished is in the box as it was written ahead of
// sending. The next run shows it with its outcome unknown, and when the service stores it
// only after the thread opened (the request was still on its way), "Kirim Ulang" finds it on
// the server and posts nothing.
class CutOffSendTest : public QObject {
    Q_OBJECT
private slots:
    void storedAfterTheThreadOpenedIsNotPostedAgain_data() {
        QTest::addColumn<Kind>("kind");
        for (const auto& [kind, kindName] : kinds)
            QTest::addRow("%s", kindName) << kind;
    }
    void storedAfterTheThreadOpenedIsNotPostedAgain() {
        QFETCH(Kind, kind);
        ThreadFixture fx;
        FakeBackend& backend = fx.app.http.backend;
        QTemporaryDir folder;
        QVERIFY(fx.load(ThreadFixture::buyer));

        // The request the killed program sent, and its write-ahead copy as the sender leaves it
        // (a picture's with the address its upload gave).
        const MessageCubit::Reply reply = itemReply(kind, 1, folder);
        MessageEntity written = MessageCubit::optimisticMessage(
            ThreadFixture::buyer, ThreadFixture::store, reply, std::nullopt);
        written.sentAfterId = thread_newest::of(ThreadFixture::buyer);
        ReplyMessageParam request;
        request.buyerId = ThreadFixture::buyer;
        request.storeId = ThreadFixture::store;
        request.content = reply.content;
        request.extraInfo = reply.extraInfo;
        if (reply.imagePath) {
            const QString url = awaitTask(
                fx.app.get<UploadImageUseCase>().invoke(UploadImageParam{*reply.imagePath}));
            written.extraInfo = QJsonObject{{QStringLiteral("image_url"), url},
                                            {QStringLiteral("attachment_type"), 2}};
            request.extraInfo = written.extraInfo;
        }
        fx.keep(written);

        fx.openHolders();
        QVERIFY(fx.load(ThreadFixture::buyer));
        const QList<MessageEntity> shown = shownItems(fx, kind, 1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().isSendMessage, MessageEntity::failed);
        QCOMPARE(shown.first().logMessage, QStringLiteral("outcome_unknown"));

        // The service stores it now, and nobody hears of it.
        awaitTask(fx.app.get<ReplyMessageUseCase>().invoke(request));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 1);

        QVERIFY(resendAndWait(fx, shown.first()));
        QCOMPARE(int(backend.requestsTo(itemReplyRoute).size()), 1);
        QCOMPARE(storedCount(backend, kind, 1), 1);
        const QList<MessageEntity> after = shownItems(fx, kind, 1);
        QCOMPARE(after.size(), 1);
        QCOMPARE(after.first().isSendMessage, MessageEntity::sent);
        QVERIFY(after.first().messageId.value_or(0) > 0);
        QVERIFY(fx.box().isEmpty());
    }
};

PELNARI_TEST(CutOffSendTest)

} // namespace cut_off_send

#include "test_cut_off_send.moc"

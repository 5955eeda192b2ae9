/*
 * Drives the auto-reply form, its store holder and the writer against a fake backend, without any
 * screen. A test opens the form with a null variant for a new responder or with a listed entity
 * for an edit, changes it through the calls a screen would make, and saves through the writer. It
 * then compares three places: the form's state, the request bodies and the backend's record.
 * Stores and stored images arrive after open() has returned, so the tests wait for them before
 * they act. The narrow flag separates the phone's rules from the wide form's and is set before the
 * form opens.
 */
#include "autoreply_world.h"
#include "core/services/http/network_access.h"
#include "core/utils/typed_text_filter.h"
#include "cubits/add_auto_reply/add_auto_reply_cubit.h"
#include "cubits/auto_reply/auto_reply_cubit.h"
#include "cubits/auto_reply_form/auto_reply_form_cubit.h"
#include "cubits/store_auto_reply/store_auto_reply_cubit.h"
#include "feature/domain/entities/auto_reply/auto_reply_responder_rescuer_param.h"
#include "feature/domain/usecases/auto_reply/add_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/auto_reply/change_status_auto_reply_use_case.h"
#include "feature/domain/usecases/auto_reply/get_auto_reply_list_use_case.h"
#include "feature/domain/usecases/auto_reply/update_auto_reply_responder_use_case.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QImage>
#include <QJsonDocument>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// These two texts are compared with the form's errors character for character, so a change of
// wording in the form has to be made here too.
const QString required = u"Harap masukkan informasi"_s;
const QString tooLong = u"Pesan melebihi batas maksimal"_s;

// A form over the fake backend with its store picker's holder and a writer to save through.
struct FormWorld {
    // Has to stay the first member: the cubits below take their use cases from its app while they
    // are constructed, and they are destroyed before it.
    AutoReplyWorld w;
    StoreAutoReplyCubit stores{w.app.get<GetChannelStoresUseCase>()};
    AddAutoReplyCubit writer{AddAutoReplyCubit::UseCases{
        w.app.get<AddAutoReplyResponderUseCase>(), w.app.get<UpdateAutoReplyResponderUseCase>(),
        w.app.get<UploadImageUseCase>(), w.app.get<GetCategoryListUseCase>(),
        w.app.get<GetShortcutListUseCase>()}};
    AutoReplyFormCubit form{sharedNetworkAccessManager()};
    QTemporaryDir files;

    // The form receives the address of `stores`, which is declared above it and so outlives it.
    explicit FormWorld(bool narrow = false) {
        form.setProperty("narrow", narrow);
        form.setStores(&stores);
    }

    // Responder 4 (Shopee store 601) as the list shows it, after `change` to its record.
    AutoReplyEntity listed(const std::function<void(QJsonObject&)>& change = {}) {
        // The record is edited in place through this pointer, so the change has to come before the
        // list request that reads it.
        QJsonObject* row = w.world().autoReplies.find(4);
        if (change)
            change(*row);
        // Goes through the list cubit instead of building an entity by hand, so the form is given
        // what a list answer turns into. The cubit is local; the entity is copied out before it
        // goes.
        AutoReplyCubit list(w.app.get<GetChannelStoresUseCase>(),
                            w.app.get<GetAutoReplyListUseCase>(),
                            w.app.get<ChangeStatusAutoReplyUseCase>());
        list.getAutoReplyData(u"64"_s, 1, u"responder"_s, {}, u"601"_s);
        // A timeout returns a default entity instead of failing here. The edit test notices it by
        // comparing the id with 4, the image test by the missing http address.
        if (!QTest::qWaitFor([&] { return list.state().kind == AutoReplyState::listData; },
                             appearLimitMs))
            return {};
        return list.state().templates.at(0);
    }
    static QVariantList channels() {
        return {QVariantMap{{u"key"_s, u"128"_s}, {u"label"_s, u"Tokopedia"_s}},
                QVariantMap{{u"key"_s, u"64"_s}, {u"label"_s, u"Shopee"_s}}};
    }
    QString png() const {
        QImage image(8, 8, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before it is written.
        image.fill(Qt::red);
        const QString path = files.filePath(u"baru.PNG"_s);
        image.save(path, "PNG");
        return path;
    }
    // Waits for either outcome, so a refused save ends the wait early; the last operand then tells
    // success from a failure or a timeout.
    bool saved() {
        return QTest::qWaitFor(
                   [&] { return writer.state().succeeded() || writer.state().failed(); },
                   appearLimitMs) &&
               writer.state().succeeded();
    }
    const QJsonObject& stored(qint64 id) { return *w.world().autoReplies.find(id); }
    qsizetype uploads() const { return w.sent(u"storage/upload"_s).size(); }
};

} // namespace

// Each slot builds its own FormWorld, so no record or request carries over between tests. Qt Test
// runs a slot named with _data first and repeats the test of the same name once per row; QFETCH
// finds a value by column name and type.
class AutoReplyFormTest : public QObject {
    Q_OBJECT

private slots:
    // An edit sends back every field the form does not show, whatever its sharing; the
    // backend's record keeps them and takes the new message.
    void editKeepsUnshownFields_data() {
        QTest::addColumn<QString>("shareTo");
        QTest::addColumn<bool>("narrow");
        QTest::newRow("group, wide") << u"group"_s << false;
        QTest::newRow("all, wide") << u"all"_s << false;
        QTest::newRow("me, phone") << u"me"_s << true;
        QTest::newRow("group, phone") << u"group"_s << true;
    }
    void editKeepsUnshownFields() {
        QFETCH(QString, shareTo);
        QFETCH(bool, narrow);
        FormWorld f(narrow);
        const AutoReplyEntity responder = f.listed([&](QJsonObject& row) {
            // The numbers differ from 0 on purpose: toInteger() gives 0 for a missing or null
            // value, so a field lost on the way would fail the comparisons below.
            row.insert(u"share_to"_s, shareTo);
            row.insert(u"group_id"_s, 7);
            row.insert(u"agent_id"_s, 9);
            row.insert(u"max_response_time"_s, 15);
            row.insert(u"frequency_period"_s, 1440);
        });
        QCOMPARE(responder.autoReplyId, 4);
        f.form.open(QVariant::fromValue(responder), FormWorld::channels());
        QCOMPARE(f.form.state().content, responder.content);
        QCOMPARE(f.form.state().channelKey(), u"64"_s);
        // The wide form has its store only after the store list has come, while the phone form has
        // it from the start; waiting suits both.
        QTRY_COMPARE(f.form.state().storeKey(), u"601"_s);
        f.form.typed(u"Halo, kami balas segera"_s);
        // A true result means the checks passed and the writer was started. The answer comes
        // later, which is why saved() follows.
        QVERIFY(f.form.save(&f.writer));
        QVERIFY(f.saved());
        QVERIFY(!f.writer.state().added);

        // The body is checked apart from the record: the record held this sharing before the edit,
        // so it alone would not show that the form sent it.
        const QJsonObject body = f.w.sent(u"autoreply/4"_s).last().bodyJson().object();
        QCOMPARE(body.value(u"share_to"_s).toString(), shareTo);
        const QJsonObject& row = f.stored(4);
        QCOMPARE(row.value(u"content"_s).toString(), u"Halo, kami balas segera"_s);
        QCOMPARE(row.value(u"share_to"_s).toString(), shareTo);
        QCOMPARE(row.value(u"group_id"_s).toInteger(), 7);
        QCOMPARE(row.value(u"agent_id"_s).toInteger(), 9);
        QCOMPARE(row.value(u"max_response_time"_s).toInteger(), 15);
        QCOMPARE(row.value(u"frequency_period"_s).toInteger(), 1440);
        QCOMPARE(row.value(u"store_id"_s).toInteger(), 601);
        // A missing key would read as undefined, for which isNull() is false, so the record must
        // hold an explicit null.
        QVERIFY(row.value(u"image"_s).isNull());
        QCOMPARE(f.uploads(), 0);
    }

    // The stored image stays unless the user removes or replaces it: also while its fetch
    // runs and after the fetch failed.
    void storedImage_data() {
        // `fetch` is how the backend answers the request for the stored image, `action` is what
        // the user does, and `sent` is what the record must hold afterwards. For example hang,
        // remove, null: the image is removed while its fetch is still held, and the record ends
        // with null.
        QTest::addColumn<QString>("fetch");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("sent");
        QTest::newRow("kept") << u"ok"_s << u""_s << u"stored"_s;
        QTest::newRow("kept while fetching") << u"hang"_s << u""_s << u"stored"_s;
        QTest::newRow("kept after a failed fetch") << u"404"_s << u""_s << u"stored"_s;
        QTest::newRow("removed") << u"ok"_s << u"remove"_s << u"null"_s;
        QTest::newRow("removed while fetching") << u"hang"_s << u"remove"_s << u"null"_s;
        QTest::newRow("replaced") << u"ok"_s << u"pick"_s << u"new"_s;
        QTest::newRow("replaced while fetching") << u"hang"_s << u"pick"_s << u"new"_s;
    }
    void storedImage() {
        QFETCH(QString, fetch);
        QFETCH(QString, action);
        QFETCH(QString, sent);
        FormWorld f;
        const AutoReplyEntity responder = f.listed(
            [](QJsonObject& row) { row.insert(u"image"_s, u"fakefiles:replies/lama.png"_s); });
        // The record was given a fakefiles: value, but the list has to deliver an http address, as
        // the form fetches no other kind.
        const QString address = responder.image.value_or(QString());
        QVERIFY(address.startsWith(u"http"_s));
        // The answer is arranged before open(), because opening starts the fetch at once.
        if (fetch == u"hang"_s)
            f.w.backend().injectFault("GET", u"files/replies/lama.png"_s, FakeFault::hanging());
        else if (fetch == u"404"_s)
            f.w.answerNext("GET", u"files/replies/lama.png"_s, 404, "{}");
        f.form.open(QVariant::fromValue(responder), FormWorld::channels());
        QVERIFY(f.form.state().imageLoading);
        // Each branch waits until the fetch has reached the stage the row names. Without the wait
        // for one held request, the action could come before the fetch was on its way.
        if (fetch == u"ok"_s) {
            QTRY_VERIFY(!f.form.state().imagePath.isEmpty());
            QVERIFY(QFile::exists(f.form.state().imagePath));
        } else if (fetch == u"404"_s) {
            QTRY_VERIFY(f.form.state().imageFailed);
            QVERIFY(f.form.state().imagePath.isEmpty());
        } else {
            QTRY_COMPARE(f.w.backend().heldRequestCount(), 1);
        }
        if (action == u"remove"_s)
            f.form.deleteImage();
        else if (action == u"pick"_s)
            f.form.pickImage(f.png());
        QTRY_COMPARE(f.form.state().storeKey(), u"601"_s);
        QVERIFY(f.form.save(&f.writer));
        QVERIFY(f.saved());

        const QJsonValue image = f.stored(4).value(u"image"_s);
        // Keeping an image means that the listed address is sent back, so the record now holds the
        // http address and no longer the fakefiles: value it started with.
        if (sent == u"stored"_s)
            QCOMPARE(image.toString(), address);
        else if (sent == u"null"_s)
            QVERIFY(image.isNull());
        else
            QVERIFY(image.toString().contains(u"/files/"_s) && image.toString() != address);
        // Only a newly picked file is uploaded; a kept or removed image costs no upload.
        QCOMPARE(f.uploads(), sent == u"new"_s ? 1 : 0);
        // A late stored image never replaces the user's choice.
        f.w.backend().releaseHeldRequests();
        if (action == u"pick"_s)
            QTRY_VERIFY(f.form.state().imagePath.endsWith(u"baru.PNG"_s));
    }

    // Only http(s) addresses are fetched; any other keeps its address on save.
    void storedImageOnlyFromTheWeb() {
        FormWorld f;
        const AutoReplyEntity responder =
            f.listed([](QJsonObject& row) { row.insert(u"image"_s, u"file:///etc/hostname"_s); });
        // Counted after the list has answered, so the difference further down covers just what
        // opening the form asks for.
        const qsizetype before = f.w.requests();
        f.form.open(QVariant::fromValue(responder), FormWorld::channels());
        // Checked without waiting: the address is refused inside open(), before any loading state.
        QVERIFY(!f.form.state().imageLoading);
        QVERIFY(f.form.state().imageFailed);
        QTRY_COMPARE(f.form.state().storeKey(), u"601"_s);
        QCOMPARE(f.w.requests(), before + 1); // the store list only
        // param() holds what a save would send, so the kept address can be read without saving.
        QCOMPARE(f.form.param().image.value_or(QString()), u"file:///etc/hostname"_s);
    }

    // A new responder with a picked image: upload first, then the POST; the wide form shares
    // it with "me", the phone form with "all".
    void addWithImage_data() {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QString>("shareTo");
        QTest::newRow("wide") << false << u"me"_s;
        QTest::newRow("phone") << true << u"all"_s;
    }
    void addWithImage() {
        QFETCH(bool, narrow);
        QFETCH(QString, shareTo);
        FormWorld f(narrow);
        // A null variant opens the form for a new responder, and editing() is then false.
        f.form.open(QVariant(), FormWorld::channels());
        QVERIFY(!f.form.state().editing());
        f.form.setChannel(u"64"_s);
        // Choosing the channel starts the store request; the store is set once the list that holds
        // it has come.
        QTRY_VERIFY(f.stores.state().hasData());
        f.form.setStore(u"602"_s);
        f.form.typed(u"Terima kasih"_s);
        f.form.pickImage(f.png());
        QVERIFY(f.form.save(&f.writer));
        QVERIFY(f.saved());
        QVERIFY(f.writer.state().added);
        QCOMPARE(f.uploads(), 1);
        // The list is read from the same path by GET, so last() is used to take the newest
        // request, which here is the POST.
        const QJsonObject body = f.w.sent(u"autoreply"_s).last().bodyJson().object();
        QCOMPARE(body.value(u"share_to"_s).toString(), shareTo);
        QCOMPARE(body.value(u"store_id"_s).toInteger(), 602);
        QCOMPARE(body.value(u"type_reply"_s).toString(), u"responder"_s);
        QVERIFY(body.value(u"image"_s).toString().contains(u"/files/"_s));
        // isNull() is false for an absent key, so the body must carry group_id with an explicit
        // null.
        QVERIFY(body.value(u"group_id"_s).isNull());
    }

    // Save checks every field at once and sends nothing; each error goes when its field
    // changes. A GIF is refused by content whatever its name.
    void checksOnSave() {
        FormWorld f;
        f.form.open(QVariant(), FormWorld::channels());
        // Stays the base for the last count: the refused save adds nothing, and choosing a channel
        // later adds its single store request.
        const qsizetype before = f.w.requests();
        QVERIFY(!f.form.save(&f.writer));
        QCOMPARE(f.form.state().messageError, required);
        QCOMPARE(f.form.state().channelError, required);
        QCOMPARE(f.form.state().storeError, required);
        // Typing clears the error without judging the text. Three blanks therefore look fine until
        // validate() runs and reports them as missing.
        f.form.typed(u"   "_s);
        QCOMPARE(f.form.state().messageError, QString());
        QVERIFY(!f.form.validate());
        QCOMPARE(f.form.state().messageError, required);
        // Clears the channel's own error and leaves the store's, which goes only when a store is
        // set.
        f.form.setChannel(u"128"_s);
        QCOMPARE(f.form.state().channelError, QString());
        QCOMPARE(f.form.state().storeError, required);
        QTRY_VERIFY(f.stores.state().hasData());
        f.form.setStore(u"501"_s);
        QCOMPARE(f.form.state().storeError, QString());
        QCOMPARE(f.w.requests(), before + 1);

        // The name ends in .png but the content begins with the GIF signature, so a check by
        // suffix alone would let it through.
        const QString fake = f.files.filePath(u"gerak.png"_s);
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a\x01\x00\x01\x00");
        file.close();
        QSignalSpy effects(&f.form, &CubitBase::effect);
        f.form.pickImage(fake);
        // The refusal is announced by one effect, already emitted when pickImage() returns, and
        // the form's image choice stays `kept`.
        QCOMPARE(effects.size(), 1);
        QCOMPARE(f.form.state().image, int(AutoReplyFormState::kept));
    }

    // The message rules: the counter from 500 code units, a quick reply added after one blank
    // and cut to 500, or put unchanged into an empty message; typing stops at 500 characters
    // as the user sees them; only the wide form refuses a longer message on save.
    void messageRules_data() {
        // `before` is typed first, then `input` goes in by `step`; `length` and `counter` are the
        // message size and the counter's visibility expected after that.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("counter");
        QTest::newRow("typed 499") << QString() << u"type"_s << QString(499, u'a') << 499 << false;
        QTest::newRow("typed 500") << QString() << u"type"_s << QString(500, u'a') << 500 << true;
        // 300 + 1 blank + 300 makes 601, so the cut at 500 leaves all of the first text, the blank
        // and 199 letters of the quick reply.
        QTest::newRow("quick reply cut")
            << QString(300, u'a') << u"shortcut"_s << QString(300, u'b') << 500 << true;
        // 4 + 1 + 3 gives 8; nothing is cut and the counter stays hidden.
        QTest::newRow("quick reply short") << u"Halo"_s << u"shortcut"_s << u"kak"_s << 8 << false;
        QTest::newRow("quick reply into empty")
            << QString() << u"shortcut"_s << QString(600, u'c') << 600 << false;
    }
    void messageRules() {
        QFETCH(QString, before);
        QFETCH(QString, step);
        QFETCH(QString, input);
        QFETCH(int, length);
        QFETCH(bool, counter);
        FormWorld f;
        // The message rules need no channel or store, so the form opens with an empty channel
        // list.
        f.form.open(QVariant(), {});
        if (!before.isEmpty())
            f.form.typed(before);
        if (step == u"type"_s)
            f.form.typed(input);
        else
            f.form.insertShortcut(input);
        QCOMPARE(f.form.state().content.size(), length);
        QCOMPARE(f.form.state().showCounter, counter);
        QCOMPARE(f.form.state().counter(), u"%1/500"_s.arg(length));
        // Going past the limit through a quick reply sets no error by itself; the message is
        // judged when the form is validated.
        QCOMPARE(f.form.state().messageError, QString());
        if (step == u"shortcut"_s && before.isEmpty())
            QCOMPARE(f.form.state().content, input);
    }
    void typingLimit() {
        const QString smile = u"\U0001F600"_s;
        // Each smile is one character to the user but two UTF-16 code units, the unit in which
        // QString::size() counts. 501 of them are 1002 units, and a limit of 500 characters keeps
        // 1000.
        QString emoji;
        for (int i = 0; i < 501; ++i)
            emoji += smile;
        const auto limitTyped = [](const QString& text) {
            return typed_text::filtered({}, text, text.size(), typed_text::Rule::any,
                                        AutoReplyFormState::contentMax,
                                        typed_text::Count::characters)
                .text;
        };
        const QString kept = limitTyped(emoji);
        QCOMPARE(kept.size(), 1000);
        QCOMPARE(limitTyped(QString(501, u'x')).size(), 500);
        QCOMPARE(limitTyped(u"abc"_s), u"abc"_s);

        // The same 1000 units pass the typing limit but are too long for the wide form's check on
        // save. No channel or store is chosen in either form, so validate() is false in both, and
        // the message error is what tells them apart.
        FormWorld wide;
        wide.form.open(QVariant(), {});
        wide.form.typed(kept);
        QVERIFY(!wide.form.validate());
        QCOMPARE(wide.form.state().messageError, tooLong);
        FormWorld phone(true);
        phone.form.open(QVariant(), {});
        phone.form.typed(kept);
        QVERIFY(!phone.form.validate());
        QCOMPARE(phone.form.state().messageError, QString());
    }

    // Another channel clears the store at once; the wide form selects the edited responder's
    // store again when the new stores hold it, the phone form keeps its store id from the
    // start whatever the stores are.
    void storeFollowsTheChannel() {
        FormWorld f;
        const AutoReplyEntity responder = f.listed();
        f.form.open(QVariant::fromValue(responder), FormWorld::channels());
        QTRY_COMPARE(f.form.state().storeKey(), u"601"_s);
        f.form.setChannel(u"128"_s);
        QCOMPARE(f.form.state().storeKey(), QString());
        QTRY_VERIFY(f.stores.state().hasData());
        QCOMPARE(f.stores.state().count(), 3);
        // Still empty after the new list has come: store 601 is not among the three stores of
        // channel 128, so nothing is selected.
        QCOMPARE(f.form.state().storeKey(), QString());
        QVERIFY(!f.form.validate());
        // The form still remembers the responder's own store, so returning to its channel selects
        // 601 without a new choice.
        f.form.setChannel(u"64"_s);
        QTRY_COMPARE(f.form.state().storeKey(), u"601"_s);

        FormWorld phone(true);
        AutoReplyEntity elsewhere = phone.listed();
        elsewhere.channelId = 4; // no store of the list belongs to it
        phone.form.open(QVariant::fromValue(elsewhere), FormWorld::channels());
        // channels() offers 128 and 64 only, so channel 4 matches no entry and the key is empty.
        // The store id is there at once all the same, without waiting for a list.
        QCOMPARE(phone.form.state().channelKey(), QString());
        QCOMPARE(phone.form.state().storeKey(), u"601"_s);
        QVERIFY(!phone.form.validate());
        QCOMPARE(phone.form.state().channelError, required);
        QCOMPARE(phone.form.state().storeError, QString());
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the generated moc file is included after it.
PELNARI_TEST(AutoReplyFormTest)
#include "test_auto_reply_form.moc"

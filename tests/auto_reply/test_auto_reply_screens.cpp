/*
 * Runs the auto-reply page inside the signed-in frame over a fake backend, at 1280 px for the
 * desktop and 500 px for the phone. AutoReplyPageTree prepares the records, loads the frame and
 * opens the page; the tests then click items found by object name and compare what is drawn, the
 * cubits' state, the recorded requests and the backend's records. Rows, dialogs and answers arrive
 * in their own time, so a step waits for its target to be shown before it is clicked. Request
 * counts are taken before an action, so that a reload, or its absence, can be told from earlier
 * traffic.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/auto_reply/auto_reply_cubit.h"
#include "cubits/auto_reply_form/auto_reply_form_cubit.h"
#include "cubits/store_auto_reply/store_auto_reply_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "support/wait_for.h"
#include "ui_support/field_typing.h"
#include "ui_support/list_pull.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <algorithm>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString enterInformation = u"Harap masukkan informasi"_s;

// Every seeded responder carries fields the forms do not show, so an edit that lost them
// would show in the backend's record.
void giveHiddenFields(FakeWorld& world) {
    // Ids without a record are skipped, so the range may be wider than the seed. The values are
    // the ones checkKept() expects, so the two change together.
    for (qint64 id = 1; id <= 14; ++id) {
        if (QJsonObject* row = world.autoReplies.find(id)) {
            row->insert(u"share_to"_s, u"group"_s);
            row->insert(u"group_id"_s, 7);
            row->insert(u"agent_id"_s, 9);
            row->insert(u"max_response_time"_s, 15);
            row->insert(u"frequency_period"_s, 1440);
        }
    }
}

void removeResponders(FakeWorld& world) {
    // The ids are collected first, because removing a record while its table is being walked would
    // change the table under the loop.
    QList<QJsonValue> ids;
    for (const QJsonObject& row : world.autoReplies.rows())
        ids.append(row.value(u"auto_reply_id"_s));
    for (const QJsonValue& id : ids)
        world.autoReplies.remove(id);
}

void addResponders(FakeWorld& world, int count) {
    // The added rows share one channel and store and have no image; their texts run from "Balasan
    // 0" to count - 1, so they can be told apart.
    for (int i = 0; i < count; ++i)
        world.autoReplies.insert({{u"channel_id"_s, 64},
                                  {u"store_id"_s, 601},
                                  {u"store_name"_s, u"Batik Nusantara"_s},
                                  {u"content"_s, u"Balasan %1"_s.arg(i)},
                                  {u"image"_s, QJsonValue::Null},
                                  {u"type_reply"_s, u"responder"_s},
                                  {u"is_active"_s, true}});
}

// The signed-in frame with the auto-reply page open: its entry on the desktop feature page,
// or the phone's entry of the management sheet.
struct AutoReplyPageTree {
    // The order of these members is the order of construction: the backend exists first, then its
    // records are prepared, and only then is the tree loaded.
    HomeWorld world;
    // Its value is not read; the member exists so that `prepare` runs between the world and the
    // tree. Moved below `tree`, the page could load its list before the records are ready.
    bool prepared;
    HomeTree tree;
    QTemporaryDir files;

    // A width below 600 selects the phone: a window 860 high instead of 720, and the mobile
    // screen's name to wait for. The comma expression calls `prepare` and then gives true, since
    // the function itself returns nothing.
    explicit AutoReplyPageTree(int width,
                               const std::function<void(FakeWorld&)>& prepare = giveHiddenFields)
        : prepared((prepare(world.backend.world()), true))
        , tree(HomeTree::load(width, width < 600 ? 860 : 720)) {
        // The theme is one instance shared by the whole test program, so the starting look is set
        // here and not taken from whatever ran before.
        AppTheme::instance().setDark(false);
        tree.addConfirmationHost();
        // A failed check leaves only this constructor; the test that builds the page goes on after
        // it.
        QTRY_VERIFY(di().get<AccountHelper>().user());
        QVERIFY(
            tree.openModule(3, 5, width < 600 ? u"autoReplyMobileScreen"_s : u"autoReplyScreen"_s));
    }
    // Puts the light theme back also when a check fails between the two dark-mode calls and the
    // test returns early.
    ~AutoReplyPageTree() { AppTheme::instance().setDark(false); }

    FakeWorld& backendWorld() { return world.backend.world(); }
    AutoReplyCubit* templates() const { return tree.find<AutoReplyCubit>(u"autoReplyHolder"_s); }
    // Gives null while no form is open, so the tests wait for the form's screen before they use
    // it.
    AutoReplyFormCubit* form() const {
        return qobject_cast<AutoReplyFormCubit*>(tree.find(u"autoReplyFormHolder"_s));
    }
    StoreAutoReplyCubit* formStores() const {
        return qobject_cast<StoreAutoReplyCubit*>(tree.find(u"formStoreHolder"_s));
    }
    // Method and path must match exactly: "autoreply" does not count "autoreply/4" or
    // "autoreply/remove". The query is a field of its own and plays no part here.
    qsizetype requests(const QByteArray& method, const QString& path) const {
        qsizetype count = 0;
        for (const RecordedRequest& request : world.backend.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }
    // The POST of a new responder goes to the same path, so the method is what marks a list
    // request. The order of the recording is kept, which makes last() the newest.
    QList<RecordedRequest> listRequests() const {
        QList<RecordedRequest> out;
        for (const RecordedRequest& request : world.backend.requests())
            if (request.method == "GET" && request.path == u"autoreply"_s)
                out.append(request);
        return out;
    }
    // Later matches overwrite earlier ones, so the newest body wins. Without any match the object
    // is empty and the comparisons on its values fail.
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        QJsonObject body;
        for (const RecordedRequest& request : world.backend.requests())
            if (request.method == method && request.path == path)
                body = request.bodyJson().object();
        return body;
    }
    QString pngFile() const {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(QColor(u"#E47425"_s));
        const QString path = files.filePath(u"balasan.png"_s);
        image.save(path, "PNG");
        return path;
    }
    // Types at the end of the message field as the keyboard does.
    bool typeMessage(const QString& text) const {
        // False when the field is missing or a click does not give it the focus; the keys would
        // otherwise go to some other item.
        QQuickItem* input = tree.item(u"autoReplyFormMessageInput"_s);
        if (!input || !tree.clickAt(input) || !input->hasActiveFocus())
            return false;
        // The click leaves the cursor where it landed in the text. Ctrl+End moves it behind the
        // last character, so " ya" is appended and not put in the middle.
        QTest::keyClick(tree.window(), Qt::Key_End, Qt::ControlModifier);
        typeKeys(tree.window(), text);
        return true;
    }
    // The first listed item `prefix` + index whose responder is a seeded one.
    QQuickItem* seededRow(const QString& prefix) const {
        // 25 is the size of one page. Items that are not drawn yet are skipped and null is
        // returned if none fits, so callers repeat the search until it succeeds.
        for (int index = 0; index < 25; ++index) {
            QQuickItem* row = tree.item(prefix + QString::number(index));
            // The seeded responders have ids up to 10; one created during a test gets a higher id
            // and lacks the hidden fields.
            if (row && row->property("autoReplyId").toLongLong() <= 10)
                return row;
        }
        return nullptr;
    }
    // Channel and store as the pickers choose them.
    void chooseStore(const QString& channel, const QString& store) const {
        // Works on the form's cubit instead of opening the pickers. The store list is requested by
        // the channel change, so the store is set after that list has come.
        form()->setChannel(channel);
        QTRY_VERIFY(formStores()->state().hasData());
        form()->setStore(store);
    }
    void checkKept(qint64 id, const QString& content) {
        // Takes a copy of the record, so it must exist. Call this after the PUT has been recorded,
        // or the old content is compared.
        const QJsonObject row = *backendWorld().autoReplies.find(id);
        QCOMPARE(row.value(u"content"_s).toString(), content);
        QCOMPARE(row.value(u"share_to"_s).toString(), u"group"_s);
        QCOMPARE(row.value(u"group_id"_s).toInteger(), 7);
        QCOMPARE(row.value(u"agent_id"_s).toInteger(), 9);
        QCOMPARE(row.value(u"max_response_time"_s).toInteger(), 15);
        QCOMPARE(row.value(u"frequency_period"_s).toInteger(), 1440);
    }
};

} // namespace

// Each slot opens its own page over its own backend, so a deleted or edited responder does not
// reach the next test.
class AutoReplyScreensTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop road: the table, a switch, a new responder with an image, an edit that keeps
    // what the form does not show, the quick-reply picker; screenshots light and dark.
    void desktopRoad() {
        AutoReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow0"_s));
        QVERIFY(!page.tree.shown(u"autoReplyOnboardingHint"_s));
        page.tree.screenshot(u"auto_reply_desktop.png"_s);
        // The dark look is used for one picture only and then undone, so that later pictures
        // without "dark" in their name are light.
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"auto_reply_desktop_dark.png"_s);
        AppTheme::instance().setDark(false);

        // The switch of a row: at once in the row, then the backend's record.
        QQuickItem* row = page.tree.item(u"autoReplyRow0"_s);
        // The id is read from the row itself, so the test does not depend on which responder is
        // listed first.
        const qint64 switched = row->property("autoReplyId").toLongLong();
        const bool wasActive = row->property("isActive").toBool();
        // Every row has a switch with this object name, so it is searched inside the row and not
        // in the whole tree.
        QVERIFY(page.tree.clickAt(row->findChild<QQuickItem*>(u"autoReplyRowSwitch"_s)));
        QCOMPARE(row->property("isActive").toBool(), !wasActive);
        // A click on the switch must not also tick the row that lies under it.
        QVERIFY(!row->property("isSelected").toBool());
        QTRY_COMPARE(page.requests("PUT", u"autoreply/status/%1"_s.arg(switched)), 1);
        QTRY_COMPARE(page.backendWorld().autoReplies.find(switched)->value(u"is_active"_s).toBool(),
                     !wasActive);

        // A new responder: an empty Save shows every error and sends nothing.
        QVERIFY(page.tree.click(u"autoReplyAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"addAutoResponderScreen"_s));
        QCOMPARE(page.tree.text(u"autoReplyFormTitle"_s), u"Tambah Balasan Otomatis"_s);
        QVERIFY(page.tree.click(u"autoReplyFormSave"_s));
        QTRY_COMPARE(page.tree.text(u"autoReplyFormChannelErrorText"_s), enterInformation);
        QCOMPARE(page.tree.text(u"autoReplyFormStoreErrorText"_s), enterInformation);
        QCOMPARE(page.tree.text(u"autoReplyFormMessageErrorText"_s), enterInformation);
        // Looked at after the errors have appeared, when the refused save has run its course.
        QCOMPARE(page.requests("POST", u"autoreply"_s), 0);
        page.chooseStore(u"64"_s, u"602"_s);
        QVERIFY(page.typeMessage(u"Terima kasih kak"_s));
        // Hands the file straight to the cubit, as no file dialog can be operated here.
        page.form()->pickImage(page.pngFile());
        QTRY_VERIFY(page.tree.shown(u"quickReplyPreviewImage"_s));
        QCOMPARE(page.tree.text(u"quickReplyPreviewText"_s), u"Terima kasih kak"_s);
        page.tree.screenshot(u"auto_reply_desktop_form.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"auto_reply_desktop_form_dark.png"_s);
        AppTheme::instance().setDark(false);
        // Taken before saving, so the reload after the save shows as a higher count.
        const qsizetype lists = page.listRequests().size();
        QVERIFY(page.tree.click(u"autoReplyFormSave"_s));
        QTRY_COMPARE(page.requests("POST", u"autoreply"_s), 1);
        // No wait is needed: the POST carries the address the upload returned, so the upload has
        // been recorded by the time the POST is.
        QCOMPARE(page.requests("POST", u"storage/upload"_s), 1);
        const QJsonObject created = page.lastBody("POST", u"autoreply"_s);
        QCOMPARE(created.value(u"content"_s).toString(), u"Terima kasih kak"_s);
        QCOMPARE(created.value(u"store_id"_s).toInteger(), 602);
        // The desktop form shares a new responder with "me"; the phone road below expects "all"
        // from the same kind of save.
        QCOMPARE(created.value(u"share_to"_s).toString(), u"me"_s);
        QVERIFY(created.value(u"image"_s).toString().contains(u"/files/"_s));
        // The table comes back with page 1 again.
        QTRY_VERIFY(!page.tree.shown(u"addAutoResponderScreen"_s));
        QTRY_VERIFY(page.listRequests().size() > lists && page.tree.shown(u"autoReplyRow0"_s));

        // Edit a seeded responder: its store is chosen again, the picker adds a quick reply,
        // and the record keeps every field the form does not show.
        // The rows after the first are drawn in their own time.
        QTRY_VERIFY((row = page.seededRow(u"autoReplyRow"_s)));
        // The responder just created may now be the first row, and it is shared with "me" and has
        // no hidden fields. A seeded row is needed for checkKept() to find the group sharing and
        // the numbers 7, 9, 15 and 1440.
        const qint64 edited = row->property("autoReplyId").toLongLong();
        const QString content = row->property("content").toString();
        QVERIFY(page.tree.clickAt(row->findChild<QQuickItem*>(u"autoReplyRowEdit"_s)));
        QTRY_VERIFY(page.tree.shown(u"addAutoResponderScreen"_s));
        QCOMPARE(page.tree.text(u"autoReplyFormTitle"_s), u"Edit Balas Otomatis"_s);
        // The store is selected when the store list arrives; a save before that would be refused
        // for a missing store.
        QTRY_VERIFY(!page.form()->state().storeKey().isEmpty());
        QVERIFY(page.typeMessage(u" ya"_s));
        QCOMPARE(page.form()->state().content, content + u" ya"_s);

        QVERIFY(page.tree.click(u"autoReplyFormMessageShortcut"_s));
        QTRY_VERIFY(page.tree.shown(u"shortcutRow0"_s));
        // Opening the picker asks for the quick replies exactly once.
        QCOMPARE(page.requests("GET", u"quick-reply/shortcut-code"_s), 1);
        const QList<RecordedRequest> all =
            page.world.backend.requestsTo(u"quick-reply/shortcut-code"_s);
        QVERIFY(all.last().query.contains("category_id=-1"));
        page.tree.screenshot(u"auto_reply_shortcut_dialog.png"_s);
        QQuickItem* shortcut = page.tree.item(u"shortcutRow0"_s);
        // Read before the click, because the dialog closes on it and its rows may go too.
        const QString picked = shortcut->property("content").toString();
        QVERIFY(page.tree.clickAt(shortcut));
        QTRY_VERIFY(!page.tree.shown(u"shortcutAutoReplyDialog"_s));
        // A quick reply is added after one blank and the whole is cut to 500. A message of 20
        // characters with " ya" and a reply of 30 gives 20 + 3 + 1 + 30 = 54, so nothing is lost
        // there.
        const QString expected = (content + u" ya "_s + picked).left(500);
        QCOMPARE(page.form()->state().content, expected);
        // The quick reply enters through the cubit, so the input field is checked as well: it has
        // to follow the state and not keep what was typed.
        QCOMPARE(page.tree.find(u"autoReplyFormMessageInput"_s)->property("text").toString(),
                 expected);

        QVERIFY(page.tree.click(u"autoReplyFormSave"_s));
        QTRY_COMPARE(page.requests("PUT", u"autoreply/%1"_s.arg(edited)), 1);
        QTRY_VERIFY(!page.tree.shown(u"addAutoResponderScreen"_s));
        page.checkKept(edited, expected);
        // Still the one upload of the new responder; an edit without a picked image uploads
        // nothing.
        QCOMPARE(page.requests("POST", u"storage/upload"_s), 1);
    }

    // The library gives a file that is no readable image: the error toast, and the form's
    // picked image is gone.
    void failedPickClearsTheImage_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 500;
    }
    void failedPickClearsTheImage() {
        QFETCH(int, width);
        const bool phone = width < 600;
        AutoReplyPageTree page(width);
        const QString add = phone ? u"autoReplyMobileAdd"_s : u"autoReplyAddButton"_s;
        QTRY_VERIFY(page.tree.shown(add));
        QVERIFY(page.tree.click(add));
        QTRY_VERIFY(page.tree.shown(phone ? u"addAutoResponderMobileScreen"_s
                                          : u"addAutoResponderScreen"_s));
        // A good image comes first, so that there is something for the failed pick to clear.
        page.form()->pickImage(page.pngFile());
        QTRY_VERIFY(page.tree.shown(u"quickReplyImage"_s));
        // Reports the failure on the gallery item by name, in place of the library, so no file
        // dialog opens.
        QVERIFY(QMetaObject::invokeMethod(page.tree.find(u"quickReplyImageGallery"_s), "failed"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(),
                 u"Image is invalid. Please select another image."_s);
        QTRY_VERIFY(!page.tree.shown(u"quickReplyImage"_s));
        QVERIFY(page.form()->state().imagePath.isEmpty());
        // The toast is a single shared instance that outlives the page; left showing, it would
        // satisfy the next row's wait too early.
        CustomToast::instance().dismiss();
    }

    // The phone road at 500 px: the cards, a switch, the filter sheet, a new responder with a
    // picture through the preview page, and an edit that keeps the hidden fields.
    void phoneRoad() {
        AutoReplyPageTree page(500);
        QTRY_VERIFY(page.tree.shown(u"autoReplyCard0"_s));
        page.tree.screenshot(u"auto_reply_phone.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"auto_reply_phone_dark.png"_s);
        AppTheme::instance().setDark(false);

        QQuickItem* card = page.tree.item(u"autoReplyCard0"_s);
        const qint64 switched = card->property("autoReplyId").toLongLong();
        QVERIFY(page.tree.clickAt(card->findChild<QQuickItem*>(u"autoReplyItemSwitch"_s)));
        QTRY_COMPARE(page.requests("PUT", u"autoreply/status/%1"_s.arg(switched)), 1);
        // A tap on a card opens its edit form, so the switch inside must keep the tap to itself.
        QVERIFY(!page.tree.shown(u"addAutoResponderMobileScreen"_s));

        // The sheet: a search applied colours the filter; Reset clears it.
        QVERIFY(page.tree.click(u"autoReplyMobileFilter"_s));
        QTRY_VERIFY(page.tree.shown(u"autoReplyFilterSheet"_s));
        // Sets the text directly instead of typing it; the search is sent by the Apply button that
        // follows.
        page.tree.find(u"autoReplySheetSearch"_s)->setProperty("text", u"Gadget"_s);
        page.tree.screenshot(u"auto_reply_phone_filter.png"_s);
        QVERIFY(page.tree.click(u"autoReplySheetApply"_s));
        QTRY_VERIFY(page.listRequests().last().query.contains("search=Gadget"));
        // One responder matches "Gadget". That makes the later wait for more than one a sign that
        // Reset has brought back the unfiltered list.
        QTRY_COMPARE(page.templates()->state().count(), 1);
        QVERIFY(page.tree.find(u"autoReplyMobileScreen"_s)->property("filtered").toBool());
        QVERIFY(!page.tree.shown(u"addAutoResponderMobileScreen"_s));
        QVERIFY(page.tree.click(u"autoReplyMobileFilter"_s));
        QTRY_VERIFY(page.tree.shown(u"autoReplySheetReset"_s));
        QVERIFY(page.tree.click(u"autoReplySheetReset"_s));
        QTRY_VERIFY(page.templates()->state().count() > 1);
        QVERIFY(!page.tree.find(u"autoReplyMobileScreen"_s)->property("filtered").toBool());

        // A new responder through the preview page.
        QTRY_VERIFY(page.tree.shown(u"autoReplyMobileAdd"_s));
        QVERIFY(page.tree.click(u"autoReplyMobileAdd"_s));
        QTRY_VERIFY(page.tree.shown(u"addAutoResponderMobileScreen"_s));
        // The phone form leads to a preview page before saving. Empty fields show their errors and
        // keep that page closed.
        QVERIFY(page.tree.click(u"autoReplyFormMobilePreview"_s));
        QTRY_COMPARE(page.tree.text(u"autoReplyFormChannelErrorText"_s), enterInformation);
        QVERIFY(!page.tree.shown(u"previewReplyQuickMobileScreen"_s));
        page.chooseStore(u"128"_s, u"503"_s);
        QVERIFY(page.typeMessage(u"Halo kak"_s));
        page.form()->pickImage(page.pngFile());
        QTRY_VERIFY(page.tree.shown(u"quickReplyImage"_s));
        page.tree.screenshot(u"auto_reply_phone_form.png"_s);
        QVERIFY(page.tree.click(u"autoReplyFormMobilePreview"_s));
        QTRY_VERIFY(page.tree.shown(u"previewReplyQuickMobileScreen"_s));
        page.tree.screenshot(u"auto_reply_phone_preview.png"_s);
        // Opening the preview sends nothing; the responder is created by the Save button on the
        // preview page.
        QCOMPARE(page.requests("POST", u"autoreply"_s), 0);
        QVERIFY(page.tree.click(u"quickReplyPreviewSave"_s));
        QTRY_COMPARE(page.requests("POST", u"autoreply"_s), 1);
        QCOMPARE(page.requests("POST", u"storage/upload"_s), 1);
        const QJsonObject created = page.lastBody("POST", u"autoreply"_s);
        // The phone form has no choice of sharing from the user here and sends "all", where the
        // desktop sends "me".
        QCOMPARE(created.value(u"share_to"_s).toString(), u"all"_s);
        QCOMPARE(created.value(u"store_id"_s).toInteger(), 503);
        QTRY_VERIFY(!page.tree.shown(u"addAutoResponderMobileScreen"_s));
        QTRY_VERIFY(page.tree.shown(u"autoReplyCard0"_s));

        // Edit a seeded responder: the record keeps what the form does not show.
        // The rows after the first are drawn in their own time.
        QTRY_VERIFY((card = page.seededRow(u"autoReplyCard"_s)));
        // As on the desktop, the card has to be a seeded one, since the responder just created
        // does not carry the values checkKept() looks for.
        const qint64 edited = card->property("autoReplyId").toLongLong();
        const QString content = card->property("content").toString();
        QVERIFY(page.tree.clickAt(card));
        QTRY_VERIFY(page.tree.shown(u"addAutoResponderMobileScreen"_s));
        QCOMPARE(page.tree.text(u"autoReplyFormMobileTitle"_s), u"Edit Otomatisasi"_s);
        QVERIFY(page.typeMessage(u" ya"_s));
        QVERIFY(page.tree.click(u"autoReplyFormMobilePreview"_s));
        QTRY_VERIFY(page.tree.shown(u"previewReplyQuickMobileScreen"_s));
        // An edit takes the same way through the preview as a new responder, but ends in a PUT to
        // the responder's own path.
        QVERIFY(page.tree.click(u"quickReplyPreviewSave"_s));
        QTRY_COMPARE(page.requests("PUT", u"autoreply/%1"_s.arg(edited)), 1);
        QTRY_VERIFY(!page.tree.shown(u"addAutoResponderMobileScreen"_s));
        page.checkKept(edited, content + u" ya"_s);

        // A delete asks with the store's name and takes only that card out, without a reload.
        QTRY_VERIFY(page.tree.shown(u"autoReplyCard1"_s));
        // Both counts are taken before the delete: the cards must drop by one while the number of
        // list requests stays as it is.
        const int before = page.templates()->state().count();
        const qsizetype lists = page.listRequests().size();
        card = page.tree.item(u"autoReplyCard1"_s);
        // Read while the card still exists, as the path of the DELETE is built from it afterwards.
        const qint64 removed = card->property("autoReplyId").toLongLong();
        QVERIFY(page.tree.clickAt(card->findChild<QQuickItem*>(u"autoReplyItemDelete"_s)));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        QVERIFY(page.tree.click(u"deleteConfirm"_s));
        QTRY_COMPARE(page.requests("DELETE", u"autoreply/%1"_s.arg(removed)), 1);
        QTRY_COMPARE(page.templates()->state().count(), before - 1);
        QCOMPARE(page.listRequests().size(), lists);
        // The delete button lies on the card, and its tap must not open the edit form as a tap on
        // the card does.
        QVERIFY(!page.tree.shown(u"addAutoResponderMobileScreen"_s));
    }

    // Pulling the table, the cards or the empty view down past its top shows the kit's ring
    // while held and asks for page 1 again once let go.
    void pullShowsTheRingAndReloads_data() {
        // `list` names the item that is pulled. The empty views have names of their own and must
        // react to the pull like the filled lists.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("list");
        QTest::newRow("wide table") << 1280 << false << u"autoReplyRows"_s;
        QTest::newRow("wide empty") << 1280 << true << u"autoReplyEmpty"_s;
        QTest::newRow("phone cards") << 500 << false << u"autoReplyMobileRows"_s;
        QTest::newRow("phone empty") << 500 << true << u"autoReplyMobileEmpty"_s;
    }
    void pullShowsTheRingAndReloads() {
        QFETCH(int, width);
        QFETCH(bool, empty);
        QFETCH(QString, list);
        // An empty list comes from a backend without responders, not from a filter, so the reload
        // is empty again.
        AutoReplyPageTree page(width, empty ? removeResponders : giveHiddenFields);
        // The empty view shows before page 1 is asked for too: the page's answer first.
        QTRY_VERIFY(!page.listRequests().isEmpty());
        QTRY_VERIFY(!page.templates()->state().loading());
        QTRY_VERIFY(page.tree.shown(list));
        QQuickItem* view = page.tree.shownItem(list);
        QVERIFY(view);
        // The pull has to start from a list lying still at its top; one that is still settling
        // would move on its own during the gesture.
        QTRY_VERIFY(listAtRest(view));
        const qsizetype asked = page.listRequests().size();
        bool ringShown = false;
        // The callback runs while the pull is held. Its result is kept with an "or", so one
        // sighting of the ring is enough even if a later call finds none.
        QVERIFY(pullList(page.tree.window(), view, true, [&] {
            ringShown = ringShown || page.tree.shownItem(u"pullToRefreshRing"_s) != nullptr;
            // One row is enough for the pictures; the other three only check the behaviour.
            if (width < 600 && !empty) {
                page.tree.screenshot(u"auto_reply_phone_pull.png"_s);
                AppTheme::instance().setDark(true);
                page.tree.screenshot(u"auto_reply_phone_pull_dark.png"_s);
                AppTheme::instance().setDark(false);
            }
        }));
        QVERIFY(ringShown);
        // Letting go asks exactly once; a second request would go unnoticed only if it came after
        // this wait.
        QTRY_COMPARE(page.listRequests().size(), asked + 1);
        // The query is parsed because a plain search for "page=1" would also find page=10.
        QCOMPARE(QUrlQuery(QString::fromUtf8(page.listRequests().last().query))
                     .queryItemValue(u"page"_s),
                 u"1"_s);
    }

    // The filter's store picker leaves its placeholder when its stores fail to load.
    void storeShimmerEndsOnFailure() {
        AutoReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"autoReplyFilterStore"_s));
        auto* stores =
            qobject_cast<StoreAutoReplyCubit*>(page.tree.find(u"storeAutoReplyHolder"_s));
        QVERIFY(stores);
        // Arranged after the page has opened and before the channel is picked, so it meets the
        // store request of that pick. It is spent after one answer.
        page.world.backend.injectFault(
            "GET", u"channel/user/mp"_s,
            FakeFault::withStatus(500, R"({"message":"Gagal"})").limitedTo(1));
        QMetaObject::invokeMethod(page.tree.find(u"autoReplyFilterChannel"_s), "picked",
                                  Q_ARG(QString, u"64"_s));
        // The failure is awaited first. Before the request has run, the placeholder could be
        // absent simply because loading had not begun.
        QTRY_VERIFY(stores->state().failed());
        QTRY_VERIFY(page.tree.shown(u"autoReplyFilterStore"_s));
        QVERIFY(!page.tree.shown(u"autoReplyFilterStoreLoading"_s));
    }
    // Every row ticked: the header counts them and hides the switches and buttons; the bulk
    // delete sends exactly those ids and takes the rows out without a reload. A single delete
    // asks first and removes its row.
    void selectionAndDeletes() {
        AutoReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow0"_s));
        AutoReplyCubit* templates = page.templates();
        const int rows = templates->state().count();
        // The ten seeded responders fit on one page of 25, so "select all" covers the whole list.
        QCOMPARE(rows, 10);
        QVERIFY(page.tree.click(u"autoReplySelectAll"_s));
        QTRY_COMPARE(templates->state().selectedCount(), rows);
        QCOMPARE(page.tree.text(u"autoReplyStoreHeading"_s), u"10 Terpilih"_s);
        QQuickItem* row = page.tree.item(u"autoReplyRow0"_s);
        QVERIFY(!row->findChild<QQuickItem*>(u"autoReplyRowSwitch"_s)->isVisible());
        page.tree.screenshot(u"auto_reply_desktop_selected.png"_s);
        // Clearing one row clears the select-all box.
        QVERIFY(page.tree.clickAt(row->findChild<QQuickItem*>(u"autoReplyRowTick"_s)));
        QTRY_COMPARE(templates->state().selectedCount(), rows - 1);
        QVERIFY(!templates->state().allSelected());
        const qsizetype lists = page.listRequests().size();
        QVERIFY(page.tree.click(u"autoReplyDeleteSelected"_s));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        QVERIFY(page.tree.click(u"deleteConfirm"_s));
        QTRY_COMPARE(page.requests("DELETE", u"autoreply/remove"_s), 1);
        // Ten rows with one tick cleared: the body must name nine ids.
        QCOMPARE(page.lastBody("DELETE", u"autoreply/remove"_s).value(u"ids"_s).toArray().size(),
                 rows - 1);
        // The row whose tick was cleared is the one left.
        QTRY_COMPARE(templates->state().count(), 1);
        QCOMPARE(templates->state().selectedCount(), 0);
        QCOMPARE(page.listRequests().size(), lists);

        // The list holds the row before it is drawn again.
        WAIT_FOUND(page.tree.item(u"autoReplyRow0"_s));
        // Looked up again because the rows have been drawn anew after the bulk delete, and the
        // earlier pointer may no longer be valid.
        row = page.tree.item(u"autoReplyRow0"_s);
        const qint64 last = row->property("autoReplyId").toLongLong();
        QVERIFY(page.tree.clickAt(row->findChild<QQuickItem*>(u"autoReplyRowDelete"_s)));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));
        QVERIFY(page.tree.click(u"deleteConfirm"_s));
        // A single delete names its id in the path, while the bulk delete above sends its ids in
        // the body to autoreply/remove.
        QTRY_COMPARE(page.requests("DELETE", u"autoreply/%1"_s.arg(last)), 1);
        QTRY_VERIFY(page.tree.shown(u"autoReplyEmptyText"_s));
        page.tree.screenshot(u"auto_reply_desktop_empty.png"_s);
    }

    // A second delete while the first is still on its way: both rows go once the server
    // has taken both, whichever answers first.
    void overlappingDeletes() {
        AutoReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow1"_s));
        AutoReplyCubit* templates = page.templates();
        // Asks the cubit's list and not the drawn rows, which may lag behind it.
        const auto listed = [&](qint64 id) {
            return std::any_of(templates->state().templates.begin(),
                               templates->state().templates.end(),
                               [&](const AutoReplyEntity& row) { return row.autoReplyId == id; });
        };
        // Stops at the first step that fails. True means the question was confirmed, not that the
        // server has answered.
        const auto deleteRow = [&](QQuickItem* row) {
            return page.tree.clickAt(row->findChild<QQuickItem*>(u"autoReplyRowDelete"_s)) &&
                   QTest::qWaitFor([&] { return page.tree.shown(u"deleteConfirm"_s); },
                                   appearLimitMs) &&
                   page.tree.click(u"deleteConfirm"_s);
        };
        QQuickItem* firstRow = page.tree.item(u"autoReplyRow0"_s);
        QQuickItem* secondRow = page.tree.item(u"autoReplyRow1"_s);
        const qint64 first = firstRow->property("autoReplyId").toLongLong();
        const qint64 second = secondRow->property("autoReplyId").toLongLong();
        // The fault is tied to the first row's path, so the second delete is answered normally and
        // overtakes it.
        page.world.backend.injectFault("DELETE", u"autoreply/%1"_s.arg(first),
                                       FakeFault::hanging().limitedTo(1));

        QVERIFY(deleteRow(firstRow));
        // The first delete has to be held by the backend before the second starts, otherwise the
        // two would not overlap.
        QTRY_COMPARE(page.world.backend.heldRequestCount(), 1);
        // Both deletes use the same dialog. It must be fully closed first, or the second wait
        // would find the button of the first question and click that.
        QTRY_VERIFY(page.tree.closed(u"deleteConfirm"_s));
        QVERIFY(deleteRow(secondRow));
        // The second row goes on its own answer, while the first stays listed because its delete
        // is still held.
        QTRY_VERIFY(!listed(second));
        QVERIFY(listed(first));
        page.world.backend.releaseHeldRequests();
        QTRY_VERIFY(!listed(first));
        // find() gives null once the record is gone, so the delete has reached the backend and not
        // just the list.
        QVERIFY(!page.backendWorld().autoReplies.find(first));
    }

    // The onboarding lines; the filter row: nothing is sent until "Apply"; a new channel clears the
    // store at once, also the one in force; Reset and the tab ask for page 1 without a filter.
    // Leaving the form without saving asks for nothing.
    void desktopFilter() {
        AutoReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow0"_s));
        QObject* screen = page.tree.find(u"autoReplyScreen"_s);
        // During onboarding the screen differs by the two lines under the title only.
        page.tree.find(u"autoReplyPage"_s)->setProperty("isOnboarding", true);
        QTRY_VERIFY(page.tree.shown(u"autoReplyOnboardingHint"_s));
        page.tree.find(u"autoReplyPage"_s)->setProperty("isOnboarding", false);
        QTRY_VERIFY(!page.tree.shown(u"autoReplyOnboardingHint"_s));
        QObject* channel = page.tree.find(u"autoReplyFilterChannel"_s);
        auto* stores =
            qobject_cast<StoreAutoReplyCubit*>(page.tree.find(u"storeAutoReplyHolder"_s));
        // The base for the rest of the test: Apply, Reset and the tab each add one list request,
        // up to lists + 3.
        const qsizetype lists = page.listRequests().size();
        page.tree.find(u"autoReplyFilterSearch"_s)->setProperty("text", u"kak"_s);
        QMetaObject::invokeMethod(channel, "picked", Q_ARG(QString, u"64"_s));
        QTRY_VERIFY(stores->state().hasData() && stores->state().count() == 3);
        QMetaObject::invokeMethod(page.tree.find(u"autoReplyFilterStore"_s), "picked",
                                  Q_ARG(QString, u"601"_s));
        // Search text, channel and store are all set by now, and still no list request has been
        // added.
        QCOMPARE(page.listRequests().size(), lists);
        QVERIFY(page.tree.click(u"autoReplyFilterApply"_s));
        QTRY_COMPARE(page.listRequests().size(), lists + 1);
        // The whole query is compared, including the order of its parameters: store 601, channel
        // 64 and the word "kak", starting at page 1.
        QCOMPARE(page.listRequests().last().query,
                 QByteArray("store_id=601&channel_id=64&type_reply=responder&search=kak&page=1&"
                            "pageSize=25"));
        QTRY_COMPARE(page.templates()->state().count(), 1);
        QVERIFY(screen->property("isFiltered").toBool());

        // The applied store is emptied together with the pending one, and at once: neither check
        // waits for the new channel's stores.
        QMetaObject::invokeMethod(channel, "picked", Q_ARG(QString, u"128"_s));
        QCOMPARE(screen->property("appliedStore").toString(), QString());
        QCOMPARE(screen->property("pendingStore").toString(), QString());

        QVERIFY(page.tree.click(u"autoReplyFilterReset"_s));
        QTRY_COMPARE(page.listRequests().size(), lists + 2);
        // Reset keeps the parameters and sends them empty; only the type, the page and its size
        // have values.
        QCOMPARE(
            page.listRequests().last().query,
            QByteArray("store_id=&channel_id=&type_reply=responder&search=&page=1&pageSize=25"));
        QVERIFY(!screen->property("isFiltered").toBool());
        QCOMPARE(page.tree.find(u"autoReplyFilterSearch"_s)->property("text").toString(),
                 QString());
        QVERIFY(page.tree.click(u"autoReplyTab"_s));
        QTRY_COMPARE(page.listRequests().size(), lists + 3);

        // Edit, then Back: the same rows, no request.
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow0"_s));
        const qsizetype before = page.world.backend.requests().size();
        QQuickItem* row = page.tree.item(u"autoReplyRow0"_s);
        QVERIFY(page.tree.clickAt(row->findChild<QQuickItem*>(u"autoReplyRowEdit"_s)));
        QTRY_VERIFY(page.tree.shown(u"addAutoResponderScreen"_s));
        // The form asks for its stores when it opens. Once the store is selected that answer is
        // in, and the count taken next holds still.
        QTRY_VERIFY(!page.form()->state().storeKey().isEmpty());
        const qsizetype formRequests = page.world.backend.requests().size();
        QVERIFY(page.tree.click(u"autoReplyFormBack"_s));
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow0"_s));
        QCOMPARE(page.listRequests().size(), lists + 3);
        QCOMPARE(page.world.backend.requests().size(), formRequests);
        // Shows that opening the form did send something, so the equal counts around Back compare
        // a number that really moved.
        QVERIFY(formRequests > before);
    }

    // A failed further page steps the page back; the next load-more asks for it again.
    void pagingBackAfterFailure() {
        // 30 added responders and the 10 seeded ones make 40: a first page of 25 and a second of
        // 15. This preparation replaces the default one, so no hidden fields are set.
        AutoReplyPageTree page(1280, [](FakeWorld& world) { addResponders(world, 30); });
        QTRY_VERIFY(page.tree.shown(u"autoReplyRow0"_s));
        AutoReplyCubit* templates = page.templates();
        QCOMPARE(templates->state().count(), 25);
        // Set after page 1 has been loaded, so the request for page 2 meets it; being limited to
        // one, it lets the retry through.
        page.world.backend.injectFault(
            "GET", u"autoreply"_s,
            FakeFault::withStatus(500, R"({"message":"Server sibuk"})").limitedTo(1));
        // Moving the table to its end is what makes it ask for the next page.
        QMetaObject::invokeMethod(page.tree.find(u"autoReplyRows"_s), "positionViewAtEnd");
        QTRY_COMPARE(page.listRequests().size(), 2);
        QVERIFY(page.listRequests().last().query.contains("page=2"));
        // The state holds its kind as a plain number, and QCOMPARE needs both sides to have the
        // same type, hence the cast.
        QTRY_COMPARE(templates->state().kind, int(AutoReplyState::failed));
        // The request had asked for page 2. Had the page stayed there, the next load-more would
        // ask for page 3 and the 15 rows of page 2 would be skipped; the 25 rows already loaded
        // stay.
        QCOMPARE(templates->state().page, 1);
        QCOMPARE(templates->state().count(), 25);
        // Called directly, because the table already stands at its end and moving it there again
        // would change nothing.
        templates->loadMore();
        QTRY_COMPARE(templates->state().count(), 40);
        QVERIFY(page.listRequests().last().query.contains("page=2"));
        QCOMPARE(templates->state().page, 2);
    }
};

PELNARI_TEST(AutoReplyScreensTest)
#include "test_auto_reply_screens.moc"

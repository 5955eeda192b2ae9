/*
 * Drives the quick-reply pages of the loaded app as a user would, with clicks, typed keys and list
 * pulls, in wide and phone windows. QuickReplyPageTree starts a fake world, loads the frame and
 * opens the page; the tests then find items by object name and compare what is shown with the
 * requests the backend recorded. Nearly every step is answered through the event loop, so a test
 * waits for an item or a request before it goes on. The theme, the toast and the confirmation are
 * process-wide objects, and what a test changes there has to be put back.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/unread_count/unread_count_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"
#include "ui_support/field_typing.h"
#include "ui_support/list_pull.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The signed-in frame with the quick-reply page open: its entry on the desktop feature page,
// or the phone's entry of the management sheet.
struct QuickReplyPageTree {
    // The world is declared first so that it exists before the frame is loaded and is destroyed
    // after it. The temporary folder holds the pictures given to the form and is deleted with the
    // page.
    HomeWorld world;
    HomeTree tree;
    QTemporaryDir files;

    // A height of 0 picks the default: 800 for a width below 600, else 720. So 500 gives 500 by
    // 800, and 1280 gives 1280 by 720.
    explicit QuickReplyPageTree(int width, int height = 0)
        : tree(HomeTree::load(width, height ? height : (width < 600 ? 800 : 720))) {
        // The theme is shared by all tests in the process, so the page starts from light whatever
        // ran before.
        AppTheme::instance().setDark(false);
        // Delete questions are drawn by this host; confirmDelete finds its button in the same
        // tree.
        tree.addConfirmationHost();
        const AccountHelper& account = di().get<AccountHelper>();
        // The account fills in after the frame has loaded, and the page is opened only once a user
        // is there.
        QTRY_VERIFY(account.user());
        // The bound of 600 that picks the default height also decides which of the two screens is
        // expected.
        QVERIFY(tree.openModule(2, 4,
                                width < 600 ? u"quickReplyMobileScreen"_s : u"quickReplyScreen"_s));
    }
    // Puts light back even when a test ends in dark, as desktopRoad does, or stops early at a
    // failed check.
    ~QuickReplyPageTree() { AppTheme::instance().setDark(false); }

    QObject* holder(const QString& name) const { return tree.find(name); }
    // Counts by method and path prefix, so an id at the end of a path does not matter. The count
    // covers the whole life of the world, including the loads made while the page opened.
    qsizetype requests(const QByteArray& method, const QString& path) const {
        qsizetype count = 0;
        for (const RecordedRequest& request : world.backend.requests())
            count += request.method == method && request.path.startsWith(path) ? 1 : 0;
        return count;
    }
    // The body of the last POST or PUT to `path`.
    QJsonObject lastBody(const QString& path) const {
        // Stays an empty object when no write was recorded, so values read from it come out empty
        // or as their defaults and the comparison in the test fails.
        QJsonObject body;
        // Later requests overwrite earlier ones. Reads are skipped because the same path may serve
        // a GET too, as category_chat does.
        for (const RecordedRequest& request : world.backend.requestsTo(path))
            if (request.method != "GET")
                body = request.bodyJson().object();
        return body;
    }
    // Types into a form field's input as the keyboard does.
    bool type(const QString& field, const QString& text) const {
        // The input inside a form field carries the field's name with Input added, so
        // quickReplyName leads to quickReplyNameInput.
        QQuickItem* input = tree.item(field + u"Input"_s);
        // The click gives the input the keyboard focus that the typed keys need.
        if (!input || !tree.clickAt(input))
            return false;
        typeKeys(tree.window(), text);
        // True says only that the input holds some text. Fields may drop characters, so a test
        // that cares about the exact text compares it itself.
        return input->property("text").toString().size() > 0;
    }
    // Draws a small one-colour picture, encodes it in memory and returns the path of the written
    // file, ready for pickImage. The file lives as long as this page.
    QString pngFile() const {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(QColor(u"#E47425"_s));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return writeFile(files.path(), u"promo.png"_s, bytes);
    }
    int rowCount(const QString& view) const { return tree.find(view)->property("count").toInt(); }
    // The question opens some time after the delete button is clicked. If it does not appear
    // within the limit, nothing is clicked and the result is false.
    bool confirmDelete() const {
        return QTest::qWaitFor([&] { return tree.shown(u"deleteConfirm"_s); }, appearLimitMs) &&
               tree.click(u"deleteConfirm"_s);
    }
};

} // namespace

// Every test, and every row of a table, builds its own page and world, so request counts and
// seeded templates do not carry over.
class QuickReplyScreensTest : public QObject {
    Q_OBJECT

private slots:
    // The desktop road: the list, a new template with an image, an edit, the preview, a
    // delete without a reload; screenshots light and dark.
    void desktopRoad() {
        QuickReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"quickReplyCard0"_s));
        QVERIFY(!page.tree.shown(u"quickReplyOnboardingHint"_s));
        page.tree.screenshot(u"quick_reply_desktop.png"_s);

        QVERIFY(page.tree.click(u"quickReplyAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"addQuickReplyScreen"_s));
        QCOMPARE(page.tree.text(u"quickReplyFormTitle"_s), u"Tambah Balasan Cepat"_s);
        // An empty Save shows the messages and sends nothing.
        QVERIFY(page.tree.click(u"quickReplyFormSave"_s));
        // The first message is waited for; the other two are compared at once because a single
        // check fills them together.
        QTRY_COMPARE(page.tree.text(u"quickReplyNameMessage"_s), u"Harap masukkan informasi"_s);
        QCOMPARE(page.tree.text(u"quickReplyContentMessage"_s), u"Harap masukkan informasi"_s);
        QCOMPARE(page.tree.text(u"quickReplyShortcutMessage"_s), u"Harap masukkan informasi"_s);

        QVERIFY(page.type(u"quickReplyName"_s, u"Promo-Juni"_s));
        // The keys pass through the field's filter one by one, so the minus never gets in.
        QCOMPARE(page.tree.find(u"quickReplyNameInput"_s)->property("text").toString(),
                 u"PromoJuni"_s);
        QVERIFY(page.type(u"quickReplyContent"_s, u"Diskon 10% untuk semua produk"_s));
        QVERIFY(page.type(u"quickReplyShortcut"_s, u"promo-jun"_s));
        // Nine keys leave the eight characters PROMOJUN. The line that showed the error after the
        // empty Save now shows the counter.
        QCOMPARE(page.tree.text(u"quickReplyShortcutMessage"_s), u"8/11"_s);
        QObject* form = page.holder(u"quickReplyFormHolder"_s);
        QVERIFY(form);
        // The form's holder is called directly with a path, which skips the system's file dialog.
        QMetaObject::invokeMethod(form, "pickImage", Q_ARG(QString, page.pngFile()));
        QTRY_VERIFY(page.tree.shown(u"quickReplyPreviewImage"_s));
        QCOMPARE(page.tree.text(u"quickReplyPreviewText"_s), u"Diskon 10% untuk semua produk"_s);
        page.tree.screenshot(u"quick_reply_desktop_form.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"quick_reply_desktop_form_dark.png"_s);
        AppTheme::instance().setDark(false);

        // Taken before the save, so that the list request that follows it can be told from the
        // earlier ones.
        const qsizetype listsBeforeSave = page.requests("GET", u"quick-reply/category/"_s);
        QVERIFY(page.tree.click(u"quickReplyFormSave"_s));
        // Counted from the opening of the page, so exactly one also proves that the empty Save
        // above sent nothing.
        QTRY_COMPARE(page.requests("POST", u"quick-reply/create"_s), 1);
        // Needs no waiting: the template carries the address of the stored picture, so the upload
        // has ended before the create request goes out.
        QCOMPARE(page.requests("POST", u"storage/upload"_s), 1);
        const QJsonObject created = page.lastBody(u"quick-reply/create"_s);
        // The field held PROMOJUN; the slash is added on sending.
        QCOMPARE(created.value(u"shortcut_code"_s).toString(), u"/PROMOJUN"_s);
        // No category chosen: a template without one.
        QCOMPARE(created.value(u"category_id"_s).toInteger(), -1);
        QVERIFY(created.value(u"image"_s).toString().contains(u"/files/"_s));
        QTRY_VERIFY(!page.tree.shown(u"addQuickReplyScreen"_s));
        // Page 1 of every template again, the filter cleared.
        QTRY_VERIFY(page.requests("GET", u"quick-reply/category/"_s) > listsBeforeSave &&
                    page.tree.shown(u"quickReplyGrid"_s) && page.tree.shown(u"quickReplyCard0"_s));

        // Edit the first card: its form opens filled and saves with PUT.
        QQuickItem* card = page.tree.item(u"quickReplyCard0"_s);
        // The button's name repeats on every card, so it is looked up inside the card and not in
        // the whole tree.
        auto* edit = card->findChild<QQuickItem*>(u"quickReplyCardEdit"_s);
        QVERIFY(edit && page.tree.clickAt(edit));
        QTRY_VERIFY(page.tree.shown(u"addQuickReplyScreen"_s));
        QCOMPARE(page.tree.text(u"quickReplyFormTitle"_s), u"Edit Balasan Cepat"_s);
        // The field already holds the template's content, so these keys change it and the save has
        // something new to send.
        QVERIFY(page.type(u"quickReplyContent"_s, u" ya"_s));
        QVERIFY(page.tree.click(u"quickReplyFormSave"_s));
        QTRY_COMPARE(page.requests("PUT", u"quick-reply/update/"_s), 1);
        QTRY_VERIFY(!page.tree.shown(u"addQuickReplyScreen"_s));

        // Delete the second card: it goes without another list request.
        QTRY_VERIFY(page.tree.shown(u"quickReplyGrid"_s) && page.tree.shown(u"quickReplyCard1"_s));
        // The earlier saves have changed the list, so the row count is read here and not assumed
        // from the seed.
        const int before = page.rowCount(u"quickReplyGrid"_s);
        const qsizetype lists = page.requests("GET", u"quick-reply/category/"_s);
        // Asked for again and not kept from before, since the list was read anew after the edit
        // and its items may have been replaced.
        card = page.tree.item(u"quickReplyCard1"_s);
        auto* remove = card->findChild<QQuickItem*>(u"quickReplyCardDelete"_s);
        QVERIFY(remove && page.tree.clickAt(remove));
        QVERIFY(page.confirmDelete());
        QTRY_COMPARE(page.rowCount(u"quickReplyGrid"_s), before - 1);
        QCOMPARE(page.requests("GET", u"quick-reply/category/"_s), lists);
        // The dark theme can stay on here because the page's destructor resets it.
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"quick_reply_desktop_dark.png"_s);
    }

    // A question still open when the session ends closes with it: its answer never reaches the
    // page that the sign-in page replaced.
    void openQuestionClosesWhenTheSessionEnds() {
        QuickReplyPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"quickReplyGrid"_s) && page.tree.shown(u"quickReplyCard0"_s));
        auto* remove =
            page.tree.item(u"quickReplyCard0"_s)->findChild<QQuickItem*>(u"quickReplyCardDelete"_s);
        QVERIFY(remove && page.tree.clickAt(remove));
        QTRY_VERIFY(page.tree.shown(u"deleteConfirm"_s));

        // The backend refuses the renewal: the session ends and the sign-in page replaces all.
        page.world.backend.accounts().expireAllTokens();
        // With every token expired, the next request leads to a renewal, and status 400 on that
        // renewal ends the session.
        page.world.backend.injectFault(u"auth/refresh-token"_s,
                                       FakeFault::withStatus(400, R"({"status":400})"));
        // The unread count matters only as a request that carries the expired token. Its holder
        // belongs to the frame, so the call does not touch the open question.
        page.tree.find<UnreadCountCubit>(u"unreadCountHolder"_s)->getUnreadCountMessage();
        QTRY_COMPARE(page.world.http.signInPages->size(), 1);
        QVERIFY(!Confirmation::instance().showing());
        QTRY_VERIFY(!page.tree.shown(u"deleteConfirm"_s));
        // Answers after the question has closed. If the confirmation still kept the page's
        // callback, a delete would go out and the next count would be 1.
        Confirmation::instance().submit();
        QCOMPARE(page.requests("DELETE", u"quick-reply/"_s), 0);
    }

    // Two columns up to 1700 px of window width, three beyond.
    void gridColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The two rows sit on both sides of the bound: 1700 itself still gives two columns, one
        // pixel more gives three.
        QTest::newRow("1700") << 1700 << 2;
        QTest::newRow("1701") << 1701 << 3;
    }
    void gridColumns() {
        QFETCH(int, width);
        QFETCH(int, columns);
        QuickReplyPageTree page(width, 900);
        QTRY_VERIFY(page.tree.shown(u"quickReplyCard0"_s));
        QCOMPARE(page.tree.find(u"quickReplyTabletList"_s)->property("columns").toInt(), columns);
    }

    // The library gives a file that is no readable image: the error toast, and the form's
    // image is gone.
    void failedPickClearsTheImage_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 500;
    }
    void failedPickClearsTheImage() {
        QFETCH(int, width);
        const bool phone = width < 600;
        // The phone height is given, while 0 leaves the desktop to the constructor's default of
        // 720.
        QuickReplyPageTree page(width, phone ? 860 : 0);
        const QString add = phone ? u"quickReplyMobileAdd"_s : u"quickReplyAddButton"_s;
        QTRY_VERIFY(page.tree.shown(add));
        QVERIFY(page.tree.click(add));
        QTRY_VERIFY(
            page.tree.shown(phone ? u"addQuickReplyMobileScreen"_s : u"addQuickReplyScreen"_s));
        QObject* form = page.holder(u"quickReplyFormHolder"_s);
        QVERIFY(form);
        // A readable picture goes in first, so that there is something for the failure to remove.
        QMetaObject::invokeMethod(form, "pickImage", Q_ARG(QString, page.pngFile()));
        QTRY_VERIFY(page.tree.shown(u"quickReplyImage"_s));
        // Invoking the gallery's failed by name plays the library's report, so no broken file has
        // to be made.
        QVERIFY(QMetaObject::invokeMethod(page.tree.find(u"quickReplyImageGallery"_s), "failed"));
        QTRY_VERIFY(CustomToast::instance().showing());
        QCOMPARE(CustomToast::instance().message(),
                 u"Image is invalid. Please select another image."_s);
        QTRY_VERIFY(!page.tree.shown(u"quickReplyImage"_s));
        // The toast is shared by the whole process. Left open, it would satisfy the wait for a
        // toast in the next row before that row's own failure had happened.
        CustomToast::instance().dismiss();
    }

    // The phone road at 500 px: the list, a new template with a picture through the preview
    // page, an edit, a delete, the category tab; screenshots light and dark.
    void phoneRoad() {
        QuickReplyPageTree page(500, 860);
        QTRY_VERIFY(page.tree.shown(u"quickReplyRow0"_s));
        page.tree.screenshot(u"quick_reply_phone.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"quick_reply_phone_dark.png"_s);
        AppTheme::instance().setDark(false);

        QVERIFY(page.tree.click(u"quickReplyTab1"_s));
        QTRY_VERIFY(page.tree.shown(u"categoryMobileRow0"_s));
        page.tree.screenshot(u"quick_reply_phone_categories.png"_s);
        QVERIFY(page.tree.click(u"quickReplyTab0"_s));
        // Waits for the list as well as its first row, since the tab just left showed rows of its
        // own.
        QTRY_VERIFY(page.tree.shown(u"quickReplyMobileRows"_s) &&
                    page.tree.shown(u"quickReplyRow0"_s));

        QVERIFY(page.tree.click(u"quickReplyMobileAdd"_s));
        QTRY_VERIFY(page.tree.shown(u"addQuickReplyMobileScreen"_s));
        // The name keeps its space, as the field allows letters, digits and spaces.
        QVERIFY(page.type(u"quickReplyName"_s, u"Salam pagi"_s));
        QVERIFY(page.type(u"quickReplyContent"_s, u"Selamat pagi kak"_s));
        QVERIFY(page.type(u"quickReplyShortcut"_s, u"pagi"_s));
        QObject* form = page.holder(u"quickReplyFormHolder"_s);
        QVERIFY(form);
        QMetaObject::invokeMethod(form, "pickImage", Q_ARG(QString, page.pngFile()));
        QTRY_VERIFY(page.tree.shown(u"quickReplyImage"_s));
        page.tree.screenshot(u"quick_reply_phone_form.png"_s);
        // The title bar's "Preview" checks the form like Save below the fields.
        QVERIFY(page.tree.click(u"quickReplyFormMobilePreview"_s));
        QTRY_VERIFY(page.tree.shown(u"previewReplyQuickMobileScreen"_s));
        QCOMPARE(page.tree.text(u"quickReplyPreviewText"_s), u"Selamat pagi kak"_s);
        page.tree.screenshot(u"quick_reply_phone_preview.png"_s);
        // Opening the preview has checked the form but sent nothing; the create request belongs to
        // the preview's own Save.
        QCOMPARE(page.requests("POST", u"quick-reply/create"_s), 0);
        QVERIFY(page.tree.click(u"quickReplyPreviewSave"_s));
        QTRY_COMPARE(page.requests("POST", u"quick-reply/create"_s), 1);
        QTRY_COMPARE(page.requests("POST", u"storage/upload"_s), 1);
        QVERIFY(page.lastBody(u"quick-reply/create"_s)
                    .value(u"image"_s)
                    .toString()
                    .contains(u"/files/"_s));
        // After the save both the form and the preview are gone and the list is back, which the
        // next tap relies on.
        QTRY_VERIFY(page.tree.shown(u"quickReplyMobileRows"_s) &&
                    page.tree.shown(u"quickReplyRow0"_s));

        // A tap on a row edits it; the preview's Save sends the change.
        QVERIFY(page.tree.click(u"quickReplyRow0"_s));
        QTRY_VERIFY(page.tree.shown(u"addQuickReplyMobileScreen"_s));
        QVERIFY(page.type(u"quickReplyContent"_s, u" ya"_s));
        QVERIFY(page.tree.click(u"quickReplyFormMobilePreview"_s));
        QTRY_VERIFY(page.tree.shown(u"previewReplyQuickMobileScreen"_s));
        QVERIFY(page.tree.click(u"quickReplyPreviewSave"_s));
        QTRY_COMPARE(page.requests("PUT", u"quick-reply/update/"_s), 1);
        QTRY_VERIFY(page.tree.shown(u"quickReplyMobileRows"_s) &&
                    page.tree.shown(u"quickReplyRow1"_s));

        // Delete the second row: it goes without another list request.
        const int before = page.rowCount(u"quickReplyMobileRows"_s);
        // Read after the edit has settled, so a list request that follows the save is not mistaken
        // for one caused by the delete.
        const qsizetype lists = page.requests("GET", u"quick-reply/category/"_s);
        QQuickItem* row = page.tree.item(u"quickReplyRow1"_s);
        auto* remove = row->findChild<QQuickItem*>(u"quickReplyRowDelete"_s);
        // The delete button lies inside a row that opens the form when tapped, so the click has to
        // land on the button itself for the question to appear.
        QVERIFY(remove && page.tree.clickAt(remove));
        QVERIFY(page.confirmDelete());
        QTRY_COMPARE(page.rowCount(u"quickReplyMobileRows"_s), before - 1);
        QCOMPARE(page.requests("GET", u"quick-reply/category/"_s), lists);
        // One confirmed question sends exactly one delete, counted over the whole test.
        QCOMPARE(page.requests("DELETE", u"quick-reply/"_s), 1);
    }

    // Pulling a template or category list down past its top asks for its first page again, in
    // the wide page, the categories dialog and both phone tabs.
    void pullReadsFirstPage_data() {
        QTest::addColumn<int>("width");
        // The opener is the item to click before the list is visible; it stays empty where the
        // page shows the list from the start.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("path");
        QTest::newRow("wide templates") << 1280 << QString() << u"quickReplyCard0"_s
                                        << u"quickReplyGrid"_s << u"quick-reply/category/"_s;
        QTest::newRow("wide categories")
            << 1280 << u"quickReplyCategoriesButton"_s << u"categoryDialogRow0"_s
            << u"categoryDialogList"_s << u"category_chat"_s;
        QTest::newRow("phone templates") << 500 << QString() << u"quickReplyRow0"_s
                                         << u"quickReplyMobileRows"_s << u"quick-reply/category/"_s;
        QTest::newRow("phone categories") << 500 << u"quickReplyTab1"_s << u"categoryMobileRow0"_s
                                          << u"categoryMobileRows"_s << u"category_chat"_s;
    }
    void pullReadsFirstPage() {
        QFETCH(int, width);
        QFETCH(QString, opener);
        QFETCH(QString, firstRow);
        QFETCH(QString, list);
        QFETCH(QString, path);
        QuickReplyPageTree page(width);
        if (!opener.isEmpty()) {
            QTRY_VERIFY(page.tree.shown(opener));
            QVERIFY(page.tree.click(opener));
        }
        QTRY_VERIFY(page.tree.shown(firstRow));
        // Takes the view that is shown, since the pull is made on the window and has to hit a
        // visible list.
        QQuickItem* view = page.tree.shownItem(list);
        QVERIFY(view);
        // A list still moving from its first layout would mix that movement with the pull, so it
        // must come to rest first.
        QTRY_VERIFY(listAtRest(view));
        const qsizetype asked = page.requests("GET", path);
        QVERIFY(pullList(page.tree.window(), view, true, [&] {
            // Pictures are taken in the wide categories row only; the other three rows return here
            // and just make the pull.
            if (path != u"category_chat"_s || width != 1280)
                return;
            page.tree.screenshot(u"quick_reply_categories_pull.png"_s);
            AppTheme::instance().setDark(true);
            page.tree.screenshot(u"quick_reply_categories_pull_dark.png"_s);
            AppTheme::instance().setDark(false);
        }));
        // Exactly one request more: the pull must not ask twice.
        QTRY_COMPARE(page.requests("GET", path), asked + 1);
        // Ends up with the query of the last matching GET, which is the one the pull caused.
        QByteArray query;
        for (const RecordedRequest& request : page.world.backend.requests())
            if (request.method == "GET" && request.path.startsWith(path))
                query = request.query;
        QCOMPARE(QUrlQuery(QString::fromUtf8(query)).queryItemValue(u"page"_s), u"1"_s);
        QTRY_VERIFY(page.tree.shown(firstRow));
    }

    // While the form's categories load, its category picker shows the placeholder shimmer in
    // its place; the picker comes once they are in.
    void formCategoryShowsItsLoading_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 500;
    }
    void formCategoryShowsItsLoading() {
        QFETCH(int, width);
        const bool phone = width < 600;
        QuickReplyPageTree page(width, phone ? 860 : 0);
        const QString add = phone ? u"quickReplyMobileAdd"_s : u"quickReplyAddButton"_s;
        QTRY_VERIFY(page.tree.shown(add));
        // Set after the page has loaded and before the form opens, so the form's own category
        // request is the one left hanging.
        page.world.backend.injectFault("GET", u"category_chat"_s, FakeFault::hanging());
        QVERIFY(page.tree.click(add));
        QTRY_VERIFY(
            page.tree.shown(phone ? u"addQuickReplyMobileScreen"_s : u"addQuickReplyScreen"_s));
        QTRY_VERIFY(page.tree.shown(u"quickReplyFormCategoryLoading"_s));
        // Picker and placeholder share one place, so each check that one is shown is paired with a
        // check that the other is not.
        QVERIFY(!page.tree.shown(u"quickReplyFormCategory"_s));
        if (phone)
            page.tree.screenshot(u"quick_reply_phone_form_categories_loading.png"_s);

        // The fault goes first, so that a request sent after the release is answered normally and
        // does not hang again.
        page.world.backend.clearFaults();
        page.world.backend.releaseHeldRequests();
        QTRY_VERIFY(page.tree.shown(u"quickReplyFormCategory"_s));
        QVERIFY(!page.tree.shown(u"quickReplyFormCategoryLoading"_s));
    }

    // The categories dialog: the seeded categories, a new one sent trimmed; the dialog
    // closes once the save succeeded.
    void categoriesDialog() {
        QuickReplyPageTree page(1280);
        QVERIFY(page.tree.click(u"quickReplyCategoriesButton"_s));
        QTRY_VERIFY(page.tree.shown(u"categoryDialogRow0"_s));
        page.tree.screenshot(u"quick_reply_categories.png"_s);
        QVERIFY(page.tree.click(u"categoryDialogAdd"_s));
        QTRY_VERIFY(page.tree.shown(u"updateCategoryDialog"_s));
        // The text is set as a property, so both the leading and the trailing spaces reach the
        // dialog unchanged.
        page.tree.find(u"categoryNameField"_s)->setProperty("text", u"  Grosir "_s);
        QVERIFY(page.tree.click(u"categorySave"_s));
        QTRY_COMPARE(page.requests("POST", u"category_chat"_s), 1);
        // Two spaces before and one after are gone in the request, while the field was given them
        // all.
        QCOMPARE(page.lastBody(u"category_chat"_s).value(u"category_name"_s).toString(),
                 u"Grosir"_s);
        QTRY_VERIFY(!page.tree.shown(u"updateCategoryDialog"_s));
    }
};

PELNARI_TEST(QuickReplyScreensTest)
#include "test_quick_reply_screens.moc"

/*
 * Checks the quick-reply rules below the screens: what the fields keep of typed text, what the
 * form refuses or sends, and how the list pages, filters and drops deleted rows. TemplatePage
 * joins the holders over one fake backend: the list holder reads templates through one cubit and
 * follows writes through another, while the tests watch its state, its toasts and the recorded
 * requests. Tests that need no backend build the form or call the text helpers directly. Requests
 * answer through the event loop, so results are awaited before the next step or count.
 */
#include "core/services/http/network_access.h"
#include "core/utils/typed_text_filter.h"
#include "cubits/category_list/category_list_cubit.h"
#include "cubits/category_quick_reply/category_quick_reply_cubit.h"
#include "cubits/quick_reply/quick_reply_cubit.h"
#include "cubits/quick_reply_form/quick_reply_form_cubit.h"
#include "cubits/quick_reply_list/quick_reply_list_cubit.h"
#include "cubits/update_quick_reply/update_quick_reply_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/quick_reply/quick_reply_param.h"
#include "feature/domain/usecases/category/get_category_list_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/quick_reply/add_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/delete_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/edit_quick_reply_use_case.h"
#include "feature/domain/usecases/quick_reply/get_quick_reply_list_use_case.h"
#include "feature/domain/usecases/quick_reply/get_shortcut_list_use_case.h"
#include "feature/domain/usecases/storage/upload_image_use_case.h"
#include "form/quick_reply_fields.h"
#include "l10n/app_localizations.h"
#include "support/app_locator_fixture.h"
#include "support/appear_limit.h"
#include "support/manual_clock.h"
#include "support/quick_reply_seed.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// The page's holders over the fake backend, signed in as the owner, with Indonesian texts.
struct TemplatePage {
    // Members are destroyed in reverse order, so the backend declared first outlives the holders
    // that took their use cases from it. The list comes after the two holders whose raw pointers
    // it is given, and therefore goes before them.
    AppLocatorFixture app;
    std::unique_ptr<AppLocalizations> texts = AppLocalizations::lookup(u"id"_s);
    AccountHelper account;
    std::unique_ptr<QuickReplyCubit> templates;
    std::unique_ptr<UpdateQuickReplyCubit> writes;
    std::unique_ptr<QuickReplyListCubit> list;
    QList<Effect> toasts;

    // The order matters: the translator comes first so that texts are Indonesian from the start,
    // and the sign-in comes before the first holder because creating that one already sends a
    // request.
    TemplatePage() {
        QCoreApplication::installTranslator(&texts->translator());
        app.signIn();
        templates = std::make_unique<QuickReplyCubit>(app.get<AgentGroupUseCase>(),
                                                      app.get<GetQuickReplyListUseCase>());
        writes = std::make_unique<UpdateQuickReplyCubit>(
            app.get<AddQuickReplyUseCase>(), app.get<EditQuickReplyUseCase>(),
            app.get<DeleteQuickReplyUseCase>(), app.get<UploadImageUseCase>(),
            app.get<GetShortcutListUseCase>());
        list = std::make_unique<QuickReplyListCubit>(account);
        list->setTemplates(templates.get());
        list->setWrites(writes.get());
        // The list is also the connection's context, so the lambda, which captures this page, is
        // disconnected when the list goes.
        QObject::connect(list.get(), &CubitBase::effect, list.get(),
                         [this](const Effect& effect) { toasts.append(effect); });
        // The group load starts with the holder: let it end before the backend may go.
        if (!QTest::qWaitFor(
                [this] { return templates->state().kind == QuickReplyState::groupData; },
                appearLimitMs))
            qWarning("the agent groups never arrived");
    }
    // The body runs before the members are destroyed, so the translator is taken out while texts
    // still owns it.
    ~TemplatePage() { QCoreApplication::removeTranslator(&texts->translator()); }

    FakeBackend& backend() { return app.http.backend; }
    // Counts every recorded request whose path begins with the list prefix, whatever follows it.
    // The number runs from the creation of the backend, so a test compares it with an expected
    // total or with a count taken earlier.
    qsizetype listRequests() {
        qsizetype count = 0;
        for (const RecordedRequest& request : backend().requests())
            count += request.path.startsWith(u"quick-reply/category/"_s) ? 1 : 0;
        return count;
    }
    // Changes only the backend's data; the list holder learns of it with its next reload.
    void seedTemplates(int count) { seedNumberedTemplates(backend().world(), count); }
};

// The address equals the author in the row "own" of agentOnAnothersTemplate and differs from the
// one in the other row. Changing it here alone would make both rows read-only.
UserEntity agent() {
    UserEntity user;
    user.userId = 102;
    user.roleId = 4;
    user.email = u"budi.santoso@toko-contoh.test"_s;
    return user;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row with a fresh set of locals.
class QuickReplyRulesTest : public QObject {
    Q_OBJECT

private slots:
    // What the name and shortcut fields keep of typed or pasted text, and their counters.
    void typingRules_data() {
        // The field number is 0 for the name, 1 for the shortcut and 2 for the message;
        // typingRules turns it into a character rule and a length limit.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("counter");
        // Of the ten characters typed, the minus, the accented letter and the exclamation mark go.
        // The space before them stays at the end and is counted, which gives 7.
        QTest::newRow("name: signs and accents dropped")
            << 0 << u"abc-123 é!"_s << u"abc123 "_s << u"7/15"_s;
        QTest::newRow("name: the 16th character refused")
            << 0 << u"abcdefghijklmnop"_s << u"abcdefghijklmno"_s << u"15/15"_s;
        QTest::newRow("name: only spaces pass the field") << 0 << u"   "_s << u"   "_s << u"3/15"_s;
        QTest::newRow("shortcut: upper case, minus dropped")
            << 1 << u"ab-c"_s << u"ABC"_s << u"3/11"_s;
        QTest::newRow("shortcut: underscore kept") << 1 << u"a_1"_s << u"A_1"_s << u"3/11"_s;
        QTest::newRow("shortcut: the 12th character refused")
            << 1 << u"abcdefghijkl"_s << u"ABCDEFGHIJK"_s << u"11/11"_s;
        // QString stores this character as two UTF-16 units, and the counter and the limit go by
        // units, not by visible signs.
        QTest::newRow("message: an emoji outside the basic plane counts 2")
            << 2 << u"\U0001F600"_s << u"\U0001F600"_s << u"2/500"_s;
        QTest::newRow("message: typing stops at 500")
            << 2 << QString(501, u'x') << QString(500, u'x') << u"500/500"_s;
    }
    void typingRules() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, counter);
        // Both choices fall through to the message, so a new field number needs a branch here and
        // in the limit below.
        const typed_text::Rule rule = field == 0   ? typed_text::Rule::lettersDigitsSpace
                                      : field == 1 ? typed_text::Rule::code
                                                   : typed_text::Rule::any;
        const int max = field == 0 ? 15 : field == 1 ? 11 : 500;
        // The whole text goes in with one call, as a paste would, so an overlong text has to be
        // cut: of 16 letters the first 15 stay.
        const QString result = typed_text::filtered({}, typed, typed.size(), rule, max).text;
        QCOMPARE(result, kept);
        // The counter is given the kept text, so dropped characters do not use up the limit.
        QCOMPARE(QuickReplyFields::counter(result, max), counter);
    }

    // The toast of a failed write: names and shortcuts in use get words of their own.
    void failureToasts_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("toast");
        // The mixed case shows that the backend's wording is matched without regard to case.
        QTest::newRow("name in use, any case")
            << u"Your Template Already EXISTS"_s << u"Nama sudah digunakan"_s;
        QTest::newRow("duplicate") << u"duplicate key value"_s << u"Shortcut sudah terdaftar"_s;
        // A message that matches neither pattern comes through word for word, even one that
        // already reads like a translated text.
        QTest::newRow("other") << u"Shortcut sudah digunakan"_s << u"Shortcut sudah digunakan"_s;
    }
    void failureToasts() {
        QFETCH(QString, message);
        QFETCH(QString, toast);
        auto texts = AppLocalizations::lookup(u"id"_s);
        QCoreApplication::installTranslator(&texts->translator());
        QCOMPARE(QuickReplyFields::templateFailure(message), toast);
        QCoreApplication::removeTranslator(&texts->translator());
    }

    // An empty Save shows every message at once; the group's only with the group scope.
    void emptySaveShowsEveryMessage() {
        auto texts = AppLocalizations::lookup(u"id"_s);
        QCoreApplication::installTranslator(&texts->translator());
        AccountHelper account;
        QuickReplyFormCubit form(account, sharedNetworkAccessManager());
        // An empty optional opens the form for a new template, so every field starts blank.
        form.open(std::optional<QuickReplyEntity>());
        // The group scope is chosen without a group, the one case in which the group message is
        // due.
        form.setShareScope(int(ShareToGroupValueEnum::group));
        QVERIFY(!form.validate());
        const QString message = u"Harap masukkan informasi"_s;
        QCOMPARE(form.state().nameError, message);
        QCOMPARE(form.state().contentError, message);
        QCOMPARE(form.state().shortcutError, message);
        QCOMPARE(form.state().groupError, message);
        // Leaving the group scope clears that message at once, without another validate.
        form.setShareScope(int(ShareToGroupValueEnum::all));
        QVERIFY(form.state().groupError.isEmpty());
        QCoreApplication::removeTranslator(&texts->translator());
    }

    // An agent sees another's template read-only and cannot save it; their own they can.
    void agentOnAnothersTemplate_data() {
        QTest::addColumn<QString>("author");
        QTest::addColumn<bool>("mayEdit");
        QTest::newRow("another's") << u"dewi.lestari@toko-contoh.test"_s << false;
        QTest::newRow("own") << u"budi.santoso@toko-contoh.test"_s << true;
    }
    void agentOnAnothersTemplate() {
        QFETCH(QString, author);
        QFETCH(bool, mayEdit);
        TemplatePage page;
        // This is the page's own account object, not the one inside the app fixture. The form
        // judges the author against it, so the user has to be set before the template is opened.
        page.account.setUser(agent());
        QuickReplyFormCubit form(page.account, sharedNetworkAccessManager());
        QuickReplyEntity entity;
        entity.frId = 1;
        entity.templateName = u"Halo"_s;
        entity.content = u"Halo kak"_s;
        // The stored code carries a slash that the form's field hides: the state below holds
        // PROMO, and a save puts the slash back.
        entity.shortcutCode = u"/PROMO"_s;
        entity.categoryId = 1;
        // A share value the form does not know falls back to sharing with all.
        entity.shareTo = u"weird"_s;
        entity.createdBy = author;
        form.open(std::optional(entity));
        QCOMPARE(form.state().mayEdit, mayEdit);
        QCOMPARE(form.state().shortcut, u"PROMO"_s);
        QCOMPARE(form.state().shareScope, ShareToGroupValueEnum::all);
        // The result of save tells whether a write was started. For another's template it is false
        // and the write holder stays idle, which the next line checks.
        QCOMPARE(form.save(page.writes.get()), mayEdit);
        QCOMPARE(page.writes->state().loading(), mayEdit);
        if (mayEdit) {
            // The request body can be read only after the write has ended; a refused save has sent
            // nothing to look at.
            QTRY_VERIFY(!page.writes->state().loading());
            // Saved unchanged, the shortcut goes out as it came.
            QCOMPARE(page.backend()
                         .requestsTo(u"quick-reply/update/1"_s)
                         .last()
                         .bodyJson()
                         .object()
                         .value(u"shortcut_code"_s)
                         .toString(),
                     u"/PROMO"_s);
        }
    }

    // 60 templates: 25, 50, 60; the short third page ends the paging.
    void sixtyTemplates() {
        TemplatePage page;
        page.seedTemplates(60);
        page.list->reload();
        QTRY_COMPARE(page.list->state().quickReplies.size(), 25);
        // Each further page is asked for only after the previous one has arrived, so every step
        // has its own known size.
        page.list->loadMore();
        QTRY_COMPARE(page.list->state().quickReplies.size(), 50);
        page.list->loadMore();
        QTRY_COMPARE(page.list->state().quickReplies.size(), 60);
        // The third page brings 10 rows where a full one brings 25, which tells the list that
        // nothing follows.
        QVERIFY(!page.list->state().hasMore);
        QCOMPARE(page.listRequests(), 3);
        // The row model gives the same answer, so a view scrolled to its end does not ask again
        // either.
        QVERIFY(!page.list->rows().canFetchMore({}));
        page.list->loadMore();
        page.list->loadMore();
        QCOMPARE(page.listRequests(), 3);
        QCOMPARE(page.list->state().quickReplies.size(), 60);
        // A first page starts the paging again.
        page.list->applyFilter(u"Template 1"_s, -1);
        QTRY_COMPARE(page.listRequests(), 4);
        // Among the numbers 1 to 60, eleven begin with a 1: the 1 itself and 10 to 19.
        QTRY_COMPARE(page.list->state().quickReplies.size(), 11);
        QVERIFY(!page.list->state().loading);
    }

    // Typing in the categories dialog's search several times within 500 ms sends one
    // request, with the last text, 500 ms after the last change; a category -1 never shows.
    void categorySearchWaitsForTheTyping() {
        TemplatePage page;
        page.backend().world().categories.insert(
            {{u"category_id"_s, -1}, {u"category_name"_s, u"Semua"_s}, {u"is_active"_s, true}});
        CategoryQuickReplyCubit categories(page.app.get<GetCategoryListUseCase>());
        // Time moves only through advance, so the 500 ms wait is tested to the millisecond without
        // real waiting.
        ManualClock clock;
        CategoryListCubit list(clock);
        list.setCategories(&categories);
        list.reload();
        // Waiting for a list with entries keeps the loop below from passing on an empty one.
        QTRY_VERIFY(!list.state().loading && !list.state().categories.isEmpty());
        for (const CategoryEntity& category : list.state().categories)
            QVERIFY(category.categoryId != -1);
        // The first load has already sent requests, so the search is measured from this count.
        const qsizetype asked = page.backend().requestsTo(u"category_chat"_s).size();
        list.searchTyped(u"P"_s);
        clock.advance(std::chrono::milliseconds(300));
        list.searchTyped(u"Pe"_s);
        clock.advance(std::chrono::milliseconds(300));
        list.searchTyped(u"Pem"_s);
        // The texts change at 0, 300 and 600 ms, and each change starts the wait anew. This step
        // reaches 1099 ms, one short of the 1100 at which the request is due.
        clock.advance(std::chrono::milliseconds(499));
        QCOMPARE(page.backend().requestsTo(u"category_chat"_s).size(), asked);
        clock.advance(std::chrono::milliseconds(1));
        QTRY_COMPARE(page.backend().requestsTo(u"category_chat"_s).size(), asked + 1);
        const QUrlQuery query(
            QString::fromLatin1(page.backend().requestsTo(u"category_chat"_s).last().query));
        QCOMPARE(query.queryItemValue(u"search"_s), u"Pem"_s);
        QCOMPARE(query.queryItemValue(u"pageSize"_s), u"15"_s);
    }

    // A stored picture is fetched only from a web address; anything else is never read.
    void storedPictureOnlyFromTheWeb() {
        AccountHelper account;
        QuickReplyFormCubit form(account, sharedNetworkAccessManager());
        QuickReplyEntity entity;
        entity.frId = 1;
        entity.image = u"file:///etc/passwd"_s;
        form.open(std::optional(entity));
        // The state is checked straight after open, with no waiting: an address that is not from
        // the web must not even start a load.
        QVERIFY(!form.state().imageLoading);
        QVERIFY(form.state().imagePath.isEmpty());
        // The stored address still goes out with a save.
        QCOMPARE(form.param().image, std::optional(u"file:///etc/passwd"_s));
    }

    // A delete takes the rows with its `fr_id` out without a new list request.
    void deleteWithoutReload() {
        TemplatePage page;
        page.seedTemplates(3);
        page.list->reload();
        QTRY_COMPARE(page.list->state().quickReplies.size(), 3);
        const qsizetype requests = page.listRequests();
        // The list was given the write holder in the page's constructor and hears of the finished
        // delete from it, so nothing here tells the list to change.
        page.writes->deleteQuickReply(page.list->templateAt(1));
        QTRY_COMPARE(page.list->state().quickReplies.size(), 2);
        // Row 1 was deleted, so the template with id 3 moves up into its place. Checking the id as
        // well as the size shows that the right row went.
        QCOMPARE(page.list->state().quickReplies.at(1).frId, 3);
        QCOMPARE(page.list->rows().rowCount(), 2);
        QCOMPARE(page.listRequests(), requests);
        QCOMPARE(page.toasts.last().message, u"Template Pesanan dihapus"_s);
    }
};

// A class with Q_OBJECT that is defined in a .cpp file needs its generated meta-object code
// included after it, which the next line does.
PELNARI_TEST(QuickReplyRulesTest)
#include "test_quick_reply_rules.moc"

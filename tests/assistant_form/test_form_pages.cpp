/*
 * Drives the chat assistant's form, detail and preview chat with real clicks and key presses on a
 * loaded QML tree, at a wide and a phone width, over a fake backend. Each test builds its own
 * `FormPageTree`, which seeds one assistant and opens the module; the test then works through that
 * object's helpers. Results are read from the items on screen, from the form cubit's
 * `promptAIParam` and from the requests the backend recorded. The form must be open before the
 * cubit is read. Theme, toasts and clipboard are shared by the whole process, so state left there
 * carries over to the next test.
 */
#include "core/configs/qml/app_theme.h"
#include "cubits/chat_assistant_view/chat_assistant_view_cubit.h"
#include "cubits/collection_prompts/collection_prompts_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/domain/entities/chat_assistant/chart_field_entity.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/toast.h"
#include "home_tree.h"
#include "home_world.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/appear_limit.h"
#include "support/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types `text` one key at a time into the focused item.
void typeKeys(QWindow* window, const QString& text) {
    // The keys go to the window, which hands them to whatever item has the focus at that moment.
    // `toLatin1` gives 0 for a character outside Latin-1, so `text` has to stay within that set.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

QJsonObject storeOf(int id, const QString& name) {
    return {{u"store_id"_s, id}, {u"store_name"_s, name}, {u"img_thumb"_s, QString()}};
}

// One stored assistant with every answer given.
void seedOne(FakeWorld& world) {
    // Drops whatever the fake world starts with, so that assistant 1 is the sole record and the
    // tests can rely on it being row 0 or item 0 of the list.
    world.assistants.removeWhere([](const QJsonObject&) { return true; });
    // Several tests check these values by hand: 08:00 as the start time, 15:00 in the preview's
    // answer, "6" as the holiday day and the title. Schedule days are numbers while holiday days
    // are strings, which matches the `QList<qint64>` and `QStringList` that the form's parameter
    // is compared with.
    world.assistants.insert(
        {{u"id"_s, 1},
         {u"title"_s, u"Asisten Batik"_s},
         {u"created_at"_s, u"2024-01-01T02:05:00Z"_s},
         {u"mode_auto_reply"_s, true},
         {u"schedule_days"_s, QJsonArray{1, 2, 3}},
         {u"schedule_start_time"_s, u"08:00"_s},
         {u"schedule_end_time"_s, u"17:00"_s},
         {u"fallback"_s, QJsonArray{u"harga"_s, u"ongkir"_s}},
         {u"regular_shipping_time"_s, u"15:00"_s},
         {u"sameday_shipping"_s, false},
         {u"instant_shipping"_s, false},
         {u"holiday_shipping"_s, true},
         {u"holiday_shipping_days"_s, QJsonArray{u"6"_s}},
         {u"product_recommendation"_s, true},
         {u"stores"_s, QJsonArray{storeOf(501, u"Batik Nusantara Official"_s)}}});
}

// The signed-in frame with the assistant page open from the desktop feature menu or the
// phone's management sheet.
struct FormPageTree {
    // Members are built in this order and destroyed in reverse, so the fake world exists before
    // the tree loads and outlives it. Swapping the two lines would break that.
    HomeWorld world;
    HomeTree tree;

    // Widths under 600 get the phone's height and screen name: 500 loads as 500 x 800, 1280 as
    // 1280 x 720. The assistant is seeded and the signed-in user awaited before the module opens,
    // so the page starts with both in place.
    explicit FormPageTree(int width)
        : tree(HomeTree::load(width, width < 600 ? 800 : 720)) {
        AppTheme::instance().setDark(false);
        CustomToast::instance().dismiss();
        seedOne(world.backend.world());
        tree.addConfirmationHost();
        QTRY_VERIFY(di().get<AccountHelper>().user());
        QVERIFY(tree.openModule(
            4, 6, width < 600 ? u"chatAssistantMobileScreen"_s : u"chatAssistantScreen"_s));
    }
    // Also runs when a failed check leaves a test early, so the next test starts in the light
    // theme.
    ~FormPageTree() { AppTheme::instance().setDark(false); }

    // Names such as `fieldText`, `multiField` and `questionYes` repeat in several sections, so a
    // lookup by name alone would be ambiguous. This one searches just the shown items below `top`,
    // takes the first match and returns null when there is none.
    QQuickItem* in(const QString& top, const QString& name) const {
        const QList<QQuickItem*> found = QmlTree::shownBelow(tree.shownItem(top), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The marker keeps an absent item apart from an empty one: a comparison with `QString()`
    // passes when the text is there and empty, and fails when the item can't be found.
    QString textIn(const QString& top, const QString& name) const {
        QQuickItem* item = in(top, name);
        return item ? item->property("text").toString() : u"<missing>"_s;
    }
    // Searches the tree on each call instead of keeping a pointer, since the tests close and
    // reopen the form. Call it, and `prompt()` with it, while a form is open, because the result
    // is dereferenced directly.
    CollectionPromptsCubit* form() const {
        return tree.find<CollectionPromptsCubit>(u"collectionPromptsHolder"_s);
    }
    // The QTRY macros evaluate their expression again on each attempt, so a check written with
    // `prompt()` picks up a change that reaches the state a little later.
    const PromptAIParam& prompt() const { return form()->state().promptAIParam; }
    // Clicks the text item and types once it has the focus.
    bool typeInto(QQuickItem* text, const QString& typed) const {
        // Without the wait for focus the first keys could land in the item that had it before.
        // Text already in the field isn't cleared: typing " Dua" into "Asisten Baru" is expected
        // to give "Asisten Baru Dua".
        if (!text || !tree.clickAt(text))
            return false;
        if (!QTest::qWaitFor([text] { return text->hasActiveFocus(); }, appearLimitMs))
            return false;
        typeKeys(tree.window(), typed);
        return true;
    }
    // Clicks nothing first, so it relies on the typing just before it having left the focus in the
    // right field. The result is the constant true; callers check the effect of the key instead.
    bool pressEnter() const {
        QTest::keyClick(tree.window(), Qt::Key_Return);
        return true;
    }
    // Opens the time field inside `top` and closes the picker with Save or Back.
    bool pickTime(const QString& top, bool save) const {
        // The save button marks the picker as open, and its disappearance marks it as closed,
        // whichever button was pressed. True therefore means that the picker came and went, not
        // that a time was taken, so callers compare the value themselves.
        if (!tree.clickAt(in(top, u"timeFieldTap"_s)))
            return false;
        if (!QTest::qWaitFor([this] { return tree.shownItem(u"wheelSave"_s) != nullptr; },
                             appearLimitMs))
            return false;
        tree.clickAt(tree.shownItem(save ? u"wheelSave"_s : u"wheelBack"_s));
        return QTest::qWaitFor([this] { return tree.shownItem(u"wheelSave"_s) == nullptr; },
                               appearLimitMs);
    }
    // Ticks the `index`th entry of the dropdown inside `top` and closes its menu.
    bool pickEntry(const QString& top, const QString& rowPrefix, int index) const {
        if (!tree.clickAt(in(top, u"multiField"_s)))
            return false;
        // The lambda assigns `row` and tests it in one step, so once the wait succeeds `row` holds
        // the entry that was found.
        QQuickItem* row = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (row = tree.shownItem(rowPrefix + QString::number(index))); },
                appearLimitMs))
            return false;
        // The press lands 20 px in from the row's right edge at half its height: in a row of 300 x
        // 40 that is (280, 20). It is mapped to the scene because `mouseClick` expects window
        // coordinates.
        QTest::mouseClick(tree.window(), Qt::LeftButton, {},
                          row->mapToScene(QPointF(row->width() - 20, row->height() / 2)).toPoint());
        // A press outside closes the menu.
        tree.clickAt(tree.shownItem(u"chatAssistantFormTitle"_s));
        // Row 0 stands for the whole menu here, whichever entry was ticked. Waiting for it to go
        // keeps the next click from landing on a menu that is still open.
        return QTest::qWaitFor([&] { return tree.shownItem(rowPrefix + u"0"_s) == nullptr; },
                               appearLimitMs);
    }
    bool choose(const QString& question, bool yes) const {
        return tree.clickAt(in(question, yes ? u"questionYes"_s : u"questionNo"_s));
    }
    // The first picture takes the theme as it stands, so call this while the light one is set. It
    // is set again at the end because the test goes on afterwards.
    void screenshots(const QString& name) const {
        tree.screenshot(u"assistant_form_"_s + name + u".png"_s);
        AppTheme::instance().setDark(true);
        tree.screenshot(u"assistant_form_"_s + name + u"_dark.png"_s);
        AppTheme::instance().setDark(false);
    }
    void scrollTo(const QString& section) const {
        auto* scroll = tree.find<QQuickItem>(u"chatAssistantFormScroll"_s);
        QQuickItem* item = tree.shownItem(section);
        // Returns quietly when the form's scroll view or the section isn't shown; the click that
        // follows in the test is then what fails.
        if (!scroll || !item)
            return;
        // Mapping to the content item rather than to the view gives a position that doesn't depend
        // on how far the form is scrolled already.
        const QPointF at =
            item->mapToItem(scroll->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
        // The furthest the view can scroll. With content 2000 high in a view of 600 this is 1400:
        // a section at 900 goes to 880, one at 1900 stops at 1400 and one at 10 stays at 0. The
        // `max` covers content shorter than the view, where a negative upper bound would make the
        // `clamp` below undefined.
        const double most =
            std::max(0.0, scroll->property("contentHeight").toDouble() - scroll->height());
        const double target = std::clamp(at.y() - 20, 0.0, most);
        scroll->setProperty("contentY", target);
        // Clicks settle their own target; the view only has to have taken the place.
        QTRY_COMPARE(scroll->property("contentY").toDouble(), target);
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, except the `_data` slot, which supplies
// rows to its namesake. The QTRY checks wait for something the app does later; the plain checks
// after them read what the same step has already settled.
class AssistantFormPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Save on an untouched form: every field says what is missing, no toast, no request.
    void wideUntouchedFormShowsEveryMessage() {
        FormPageTree page(1280);
        // The detail's skeleton while it loads, on the way.
        QTRY_VERIFY(page.tree.shown(u"chatAssistantRow0"_s));
        // Holds the answer back for 1500 ms so the skeleton stays up long enough to be seen and
        // photographed. It has to be set before the row is clicked, and it slows one request only.
        page.world.backend.injectFault(
            "GET", u"ai/template/1"_s,
            FakeFault::delayed(std::chrono::milliseconds(1500)).limitedTo(1));
        QVERIFY(page.tree.clickAt(page.in(u"chatAssistantRow0"_s, u"chatAssistantRowTitle"_s)));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantDetailLoading"_s));
        page.tree.screenshot(u"assistant_form_desktop_detail_loading.png"_s);
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Batik"_s);
        QVERIFY(page.tree.click(u"chatAssistantReturn"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantAddButton"_s));
        QVERIFY(page.tree.click(u"chatAssistantAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"assistantNameField"_s));
        QCOMPARE(page.tree.text(u"chatAssistantFormTitle"_s), u"Tambah AI Chat Assistant"_s);
        QTRY_VERIFY(page.in(u"assistantStores"_s, u"multiField"_s));
        QVERIFY(page.tree.click(u"chatAssistantFormSave"_s));
        QTRY_COMPARE(page.textIn(u"assistantNameField"_s, u"fieldError"_s),
                     u"Nama chat assistant tidak boleh kosong"_s);
        QTRY_VERIFY(page.in(u"assistantStores"_s, u"multiError"_s));
        QTRY_VERIFY(page.in(u"assistantDays"_s, u"multiError"_s));
        QCOMPARE(page.textIn(u"scheduleStart"_s, u"fieldError"_s),
                 u"Jam mulai tidak boleh kosong"_s);
        QCOMPARE(page.textIn(u"scheduleEnd"_s, u"fieldError"_s), u"Jam akhir tidak boleh kosong"_s);
        QCOMPARE(page.tree.text(u"fallbackMessage"_s), u"Fallback tidak boleh kosong"_s);
        QVERIFY(!CustomToast::instance().showing());
        // Opening the detail above already fetched `ai/template/1`, so the count of 0 also shows
        // that `requestsTo` leaves that longer path out. A save would have been recorded here.
        QCOMPARE(page.world.backend.requestsTo(u"ai/template"_s).size(), 0);
        page.screenshots(u"desktop_untouched"_s);
        // The sections far down the column exist and checked themselves too.
        QVERIFY(page.tree.find(u"assistantCharts"_s));
    }

    // The schedule and the order questions: all day ticked and unticked, a cancelled picker,
    // "no" clearing the cut-off time and the holiday days, the sixth chart row refused.
    void wideScheduleQuestionsAndRows() {
        FormPageTree page(1280);
        QVERIFY(page.tree.click(u"chatAssistantAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"assistantSchedule"_s));

        page.scrollTo(u"assistantSchedule"_s);
        // Closing with Back comes first, while the field is still empty, so any time the picker
        // wrote in spite of it would show.
        QVERIFY(page.pickTime(u"scheduleStart"_s, false));
        QCOMPARE(page.textIn(u"scheduleStart"_s, u"fieldText"_s), QString());
        QCOMPARE(page.prompt().scheduleStartTime, std::nullopt);
        // Nobody turns the wheels, so Save takes the time the picker opens on: 07:00 for the start
        // of the schedule, and 16:00 for the shipping questions further down.
        QVERIFY(page.pickTime(u"scheduleStart"_s, true));
        QCOMPARE(page.textIn(u"scheduleStart"_s, u"fieldText"_s), u"07:00"_s);
        QCOMPARE(page.prompt().scheduleStartTime, std::optional(u"07:00"_s));

        // All day shows 00:00 and 23:59 in the locked fields, but these are for display: the
        // parameter carries `is24Hours` and its start time goes back to unset, dropping the 07:00
        // picked before.
        QVERIFY(page.tree.click(u"scheduleAllDay"_s));
        QTRY_COMPARE(page.textIn(u"scheduleStart"_s, u"fieldText"_s), u"00:00"_s);
        QCOMPARE(page.textIn(u"scheduleEnd"_s, u"fieldText"_s), u"23:59"_s);
        QVERIFY(!page.in(u"scheduleStart"_s, u"timeField"_s)->isEnabled());
        QCOMPARE(page.prompt().is24Hours, std::optional(true));
        QCOMPARE(page.prompt().scheduleStartTime, std::nullopt);
        QCOMPARE(page.form()->state().scheduleStartError, QString());
        // Unticking doesn't bring 07:00 back. Both fields come back empty and enabled with their
        // messages showing, and `is24Hours` becomes false rather than unset.
        QVERIFY(page.tree.click(u"scheduleAllDay"_s));
        QTRY_COMPARE(page.textIn(u"scheduleStart"_s, u"fieldText"_s), QString());
        QCOMPARE(page.textIn(u"scheduleStart"_s, u"fieldError"_s),
                 u"Jam mulai tidak boleh kosong"_s);
        QCOMPARE(page.textIn(u"scheduleEnd"_s, u"fieldError"_s), u"Jam akhir tidak boleh kosong"_s);
        QVERIFY(page.in(u"scheduleStart"_s, u"timeField"_s)->isEnabled());
        QCOMPARE(page.prompt().is24Hours, std::optional(false));

        // A time is picked under "yes" first so that "no" has something to clear. Afterwards the
        // stored time is unset, the field is empty and it can't be opened.
        page.scrollTo(u"questionSameDay"_s);
        QVERIFY(page.choose(u"questionSameDay"_s, true));
        QTRY_COMPARE(page.prompt().samedayShipping, std::optional(true));
        QVERIFY(page.pickTime(u"questionSameDay"_s, true));
        QCOMPARE(page.prompt().samedayShippingTime, std::optional(u"16:00"_s));
        QVERIFY(page.choose(u"questionSameDay"_s, false));
        QTRY_COMPARE(page.prompt().samedayShipping, std::optional(false));
        QCOMPARE(page.prompt().samedayShippingTime, std::nullopt);
        QCOMPARE(page.textIn(u"questionSameDay"_s, u"fieldText"_s), QString());
        QVERIFY(!page.in(u"questionSameDay"_s, u"timeField"_s)->isEnabled());

        page.scrollTo(u"questionHoliday"_s);
        QVERIFY(page.choose(u"questionHoliday"_s, true));
        QTRY_VERIFY(page.in(u"questionHoliday"_s, u"multiField"_s));
        // The index counts rows from 0 and isn't the stored value: row 1 here stores the string
        // "7", while row 0 of `assistantDays` stores the number 1.
        QVERIFY(page.pickEntry(u"questionHoliday"_s, u"holidayDropdownRow"_s, 1));
        QTRY_COMPARE(page.prompt().holidayShippingDays, std::optional(QStringList{u"7"_s}));
        // Turning the answer to "no" leaves the days unset, which is not the same as an empty
        // list.
        QVERIFY(page.choose(u"questionHoliday"_s, false));
        QTRY_COMPARE(page.prompt().holidayShipping, std::optional(false));
        QCOMPARE(page.prompt().holidayShippingDays, std::nullopt);
        page.screenshots(u"desktop_questions"_s);

        page.scrollTo(u"assistantCharts"_s);
        // The form opens with one chart row. Each pass presses the add button of the last row:
        // `rows` = 1 presses it in row 0 and expects 2 rows, and `rows` = 4 presses it in row 3
        // and expects 5.
        for (int rows = 1; rows < 5; ++rows) {
            page.scrollTo(u"chartRow"_s + QString::number(rows - 1));
            QVERIFY(
                page.tree.clickAt(page.in(u"chartRow"_s + QString::number(rows - 1), u"rowAdd"_s)));
            // The next pass looks for the add button inside the row made here, so the row has to
            // exist first.
            QTRY_COMPARE(page.form()->chartFields().size(), rows + 1);
        }
        // With five rows, row 0 offers neither button; adding is done from the last row.
        QVERIFY(!page.in(u"chartRow0"_s, u"rowDelete"_s));
        QVERIFY(!page.in(u"chartRow0"_s, u"rowAdd"_s));
        page.scrollTo(u"chartRow4"_s);
        // The add button is still there on the fifth row. The limit shows as a toast when it is
        // pressed, and the number of rows stays at 5.
        QVERIFY(page.tree.clickAt(page.in(u"chartRow4"_s, u"rowAdd"_s)));
        QTRY_COMPARE(CustomToast::instance().message(),
                     u"Maksimal 5 Size Chart yang dapat dibuat"_s);
        QCOMPARE(page.form()->chartFields().size(), 5);

        // Deleting the middle row asks first and keeps the others in order.
        ChartFieldEntity* last = page.form()->chartFields().at(4);
        page.scrollTo(u"chartRow2"_s);
        QVERIFY(page.tree.clickAt(page.in(u"chartRow2"_s, u"rowDelete"_s)));
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QCOMPARE(page.tree.text(u"confirmationMessage"_s), u"Hapus Size Chart"_s);
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_COMPARE(page.form()->chartFields().size(), 4);
        // Compares pointers, since none of the rows were filled in and their contents couldn't
        // tell them apart. Removing index 2 moves the row from index 4 to index 3, so the same
        // object has to turn up there.
        QCOMPARE(page.form()->chartFields().at(3), last);
    }

    // Create through the form, chat with the saved one beside its detail, then edit it.
    void wideCreateChatAndEdit() {
        FormPageTree page(1280);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantAddButton"_s));
        QVERIFY(page.tree.click(u"chatAssistantAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"assistantNameField"_s));

        QVERIFY(page.typeInto(page.in(u"assistantNameField"_s, u"fieldText"_s), u"Asisten Baru"_s));
        QTRY_COMPARE(page.prompt().title, std::optional(u"Asisten Baru"_s));
        QTRY_VERIFY(page.in(u"assistantStores"_s, u"multiField"_s));
        QVERIFY(page.pickEntry(u"assistantStores"_s, u"storesFieldRow"_s, 0));
        QTRY_VERIFY(page.prompt().storeIds && !page.prompt().storeIds->isEmpty());
        // The two modes are independent boxes: ticking the second must leave the first one ticked.
        QVERIFY(page.tree.clickAt(page.in(u"assistantAutoReply"_s, u"assistantModeBox"_s)));
        QVERIFY(page.tree.clickAt(page.in(u"assistantAssistOnly"_s, u"assistantModeBox"_s)));
        QTRY_COMPARE(page.prompt().modeAssistOnly, std::optional(true));
        QCOMPARE(page.prompt().modeAutoReply, std::optional(true));

        QVERIFY(page.typeInto(page.tree.shownItem(u"fallbackInput"_s), u"ongkir"_s));
        page.pressEnter();
        QTRY_COMPARE(page.prompt().fallback, std::optional(QStringList{u"ongkir"_s}));
        // No click is needed, because the input keeps the focus after Enter. The same word again
        // is refused with a message and isn't added.
        typeKeys(page.tree.window(), u"ongkir"_s);
        page.pressEnter();
        QTRY_COMPARE(page.tree.text(u"fallbackMessage"_s), u"Fallback sudah digunakan"_s);
        // Three rules in one line: a comma adds the word as Enter does, the duplicate check tells
        // "Ongkir" from "ongkir", and the refused word was cleared from the input, or the new
        // entry would read "ongkirOngkir".
        typeKeys(page.tree.window(), u"Ongkir,"_s);
        QTRY_COMPARE(page.prompt().fallback, std::optional(QStringList{u"ongkir"_s, u"Ongkir"_s}));
        QCOMPARE(page.tree.text(u"fallbackInput"_s), QString());

        page.scrollTo(u"assistantDays"_s);
        QVERIFY(page.pickEntry(u"assistantDays"_s, u"dayDropdownRow"_s, 0));
        QTRY_COMPARE(page.prompt().scheduleDays, std::optional(QList<qint64>{1}));
        QVERIFY(page.tree.click(u"scheduleAllDay"_s));
        page.scrollTo(u"questionRegular"_s);
        QVERIFY(page.pickTime(u"questionRegular"_s, true));
        QCOMPARE(page.prompt().regularShippingTime, std::optional(u"16:00"_s));
        QVERIFY(page.choose(u"questionSameDay"_s, false));
        QVERIFY(page.choose(u"questionInstant"_s, false));
        page.scrollTo(u"questionHoliday"_s);
        QVERIFY(page.choose(u"questionHoliday"_s, false));
        page.scrollTo(u"questionProduct"_s);
        QVERIFY(page.choose(u"questionProduct"_s, true));
        QTRY_COMPARE(page.prompt().productRecommendation, std::optional(true));
        page.scrollTo(u"assistantNameField"_s);
        page.screenshots(u"desktop_filled"_s);

        // The preview beside the form asks with the form as it stands.
        QVERIFY(page.typeInto(page.tree.shownItem(u"simulateMessageField"_s),
                              u"kapan pesanan dikirim?"_s));
        QVERIFY(page.tree.click(u"simulateSend"_s));
        QTRY_VERIFY(page.tree.shownItem(u"aiMessage1"_s));
        // Nothing has been saved yet, so 16:00 can only come from the regular shipping time picked
        // in the open form. Message 0 is the question and message 1 the answer.
        QTRY_VERIFY(page.textIn(u"aiMessage1"_s, u"answerBubbleText"_s).contains(u"16:00"_s));
        QCOMPARE(page.tree.text(u"simulateMessageField"_s), QString());

        QVERIFY(page.tree.click(u"chatAssistantFormSave"_s));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantContent"_s));
        QCOMPARE(CustomToast::instance().message(), u"Berhasil membuat AI Chat Assistant"_s);
        const QList<RecordedRequest> creates = page.world.backend.requestsTo(u"ai/template"_s);
        // The question asked in the preview isn't counted on this path, so the one request is the
        // create.
        QCOMPARE(creates.size(), 1);
        const QJsonObject body = creates.first().bodyJson().object();
        QCOMPARE(body.value(u"title"_s).toString(), u"Asisten Baru"_s);
        QCOMPARE(body.value(u"is_24_hours"_s).toBool(), true);
        QCOMPARE(body.value(u"fallback"_s).toArray(), (QJsonArray{u"ongkir"_s, u"Ongkir"_s}));
        QCOMPARE(body.value(u"schedule_days"_s).toArray(), QJsonArray{1});
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Baru"_s);

        // Beside the detail the stored assistant answers; the conversation starts afresh.
        QVERIFY(!page.tree.shownItem(u"aiMessage0"_s));
        // Numbering starts over in this conversation, so the question is message 0 and its answer
        // message 1 again. The saved title in the answer shows which assistant replied.
        QVERIFY(page.typeInto(page.tree.shownItem(u"simulateMessageField"_s), u"halo"_s));
        page.pressEnter();
        QTRY_VERIFY(
            page.textIn(u"aiMessage1"_s, u"answerBubbleText"_s).contains(u"Asisten Baru"_s));
        QCOMPARE(page.textIn(u"aiMessage0"_s, u"userBubbleText"_s), u"halo"_s);
        page.screenshots(u"desktop_preview_chat"_s);

        QVERIFY(page.tree.click(u"chatAssistantEdit"_s));
        QTRY_VERIFY(page.tree.shown(u"assistantNameField"_s));
        QCOMPARE(page.tree.text(u"chatAssistantFormTitle"_s), u"Edit AI Chat Assistant"_s);
        QCOMPARE(page.textIn(u"assistantNameField"_s, u"fieldText"_s), u"Asisten Baru"_s);
        QTRY_COMPARE(
            page.in(u"assistantFallback"_s, u"fallbackChip1"_s)->property("text").toString(),
            u"Ongkir"_s);
        // The assistant was saved as open all day, so the edit form fills in the start time for
        // display again, as it did when the box was ticked.
        QCOMPARE(page.textIn(u"scheduleStart"_s, u"fieldText"_s), u"00:00"_s);
        QVERIFY(page.typeInto(page.in(u"assistantNameField"_s, u"fieldText"_s), u" Dua"_s));
        QTRY_COMPARE(page.prompt().title, std::optional(u"Asisten Baru Dua"_s));
        page.screenshots(u"desktop_edit"_s);
        QVERIFY(page.tree.click(u"chatAssistantFormSave"_s));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantContent"_s));
        QCOMPARE(CustomToast::instance().message(), u"Berhasil perbaharui AI Chat Assistant"_s);
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Baru Dua"_s);
        // The update goes to the same path as the create, which makes two.
        QCOMPARE(page.world.backend.requestsTo(u"ai/template"_s).size(), 2);

        // Back from an edit asks first; No stays, Yes returns to the preview.
        QVERIFY(page.tree.click(u"chatAssistantEdit"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantFormBack"_s));
        QVERIFY(page.tree.click(u"chatAssistantFormBack"_s));
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QCOMPARE(page.tree.text(u"confirmationMessage"_s), u"Batalkan Edit AI Chat Assistant?"_s);
        QVERIFY(page.tree.click(u"confirmationCancel"_s));
        QTRY_VERIFY(!page.tree.shown(u"confirmationSubmit"_s));
        QVERIFY(page.tree.shown(u"chatAssistantFormView"_s));
        QVERIFY(page.tree.click(u"chatAssistantFormBack"_s));
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantContent"_s));
    }

    // Phone: the system back action on the form asks like its back arrow; "Tidak" stays, "Ya"
    // closes the form, also while a field or the home frame has the focus. The home frame's
    // exit hint stays out.
    void phoneBackAsksFirst() {
        FormPageTree page(500);
        // `FormPageTree` clears `CustomToast` only. This is the other toast, which shows the exit
        // hint, and one left from an earlier test would fail the `inserted()` checks below.
        Toast::instance().dismiss();
        QTRY_VERIFY(page.tree.shown(u"chatAssistantAddButton"_s));
        QVERIFY(page.tree.click(u"chatAssistantAddButton"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantFormPage"_s));
        QQuickItem* form = page.tree.shownItem(u"chatAssistantFormPage"_s);
        // Back is sent to the window and reaches the item with the focus, so pressing it earlier
        // would test some other handler.
        QTRY_VERIFY(form->hasActiveFocus());
        QTest::keyClick(page.tree.window(), Qt::Key_Back);
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QCOMPARE(page.tree.text(u"confirmationMessage"_s), u"Batalkan Tambah AI Chat Assistant?"_s);
        QVERIFY(page.tree.click(u"confirmationCancel"_s));
        QTRY_VERIFY(!page.tree.shown(u"confirmationSubmit"_s));
        QVERIFY(page.tree.shown(u"chatAssistantFormPage"_s));

        // A tap on the bar beside its buttons hands the focus to the home frame; Back still
        // asks, twice over, and never shows the frame's exit hint.
        QVERIFY(page.tree.click(u"chatAssistantFormTitle"_s));
        QTRY_VERIFY(!form->hasActiveFocus());
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(page.tree.window(), Qt::Key_Back);
            QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
            // Checked once the dialog is up, when the key press has been dealt with.
            QVERIFY(!Toast::instance().inserted());
            QVERIFY(page.tree.click(u"confirmationCancel"_s));
            QTRY_VERIFY(!page.tree.shown(u"confirmationSubmit"_s));
        }
        QVERIFY(page.tree.shown(u"chatAssistantFormPage"_s));

        // The third focus case: the key now starts from a text field inside the form. This time
        // the question is answered with yes, which must lead back to the list.
        QVERIFY(page.typeInto(page.in(u"assistantNameField"_s, u"fieldText"_s), u"Asisten"_s));
        QTest::keyClick(page.tree.window(), Qt::Key_Back);
        QTRY_VERIFY(page.tree.shown(u"confirmationSubmit"_s));
        QVERIFY(page.tree.click(u"confirmationSubmit"_s));
        QTRY_VERIFY(!page.tree.shown(u"chatAssistantFormPage"_s));
        QVERIFY(page.tree.shown(u"chatAssistantMobileScreen"_s));
        QVERIFY(!Toast::instance().inserted());
    }

    // A tap on the preview's conversation: wide screens keep the focus in the message field
    // (a tap on the form beside it too); phones put the keyboard away.
    void previewFieldFocus_data() {
        // `previewFieldFocus` runs once per row. The two widths lie on either side of the limit of
        // 600.
        QTest::addColumn<int>("width");
        QTest::newRow("desktop") << 1280;
        QTest::newRow("phone") << 500;
    }
    void previewFieldFocus() {
        QFETCH(int, width);
        // Must use the same limit as `FormPageTree`, or the test would look for one layout's items
        // in the other.
        const bool phone = width < 600;
        FormPageTree page(width);
        // The phone reaches the preview as a page of its own, through the stored assistant's
        // detail. The wide layout shows it beside a new form, so there the form is opened instead.
        if (phone) {
            QTRY_VERIFY(page.tree.shown(u"chatAssistantItem0"_s));
            QVERIFY(
                page.tree.clickAt(page.in(u"chatAssistantItem0"_s, u"chatAssistantItemTitle"_s)));
            QTRY_VERIFY(page.tree.shown(u"chatAssistantMobilePreview"_s));
            QVERIFY(page.tree.click(u"chatAssistantMobilePreview"_s));
            QTRY_VERIFY(page.tree.shown(u"simulateChatAssistantPage"_s));
        } else {
            QTRY_VERIFY(page.tree.shown(u"chatAssistantAddButton"_s));
            QVERIFY(page.tree.click(u"chatAssistantAddButton"_s));
            QTRY_VERIFY(page.tree.shown(u"assistantNameField"_s));
        }
        QQuickItem* field = page.tree.shownItem(u"simulateMessageField"_s);
        QVERIFY(page.typeInto(field, u"halo"_s));
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"aiMessageList"_s)));
        if (phone) {
            QTRY_VERIFY(!field->hasActiveFocus());
            return;
        }
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"chatAssistantFormTitle"_s)));
        QVERIFY(field->hasActiveFocus());
        // Typed without clicking the field again, so "halo!" proves that the focus and the
        // cursor's place both survived the two taps.
        typeKeys(page.tree.window(), u"!"_s);
        QTRY_COMPARE(page.tree.text(u"simulateMessageField"_s), u"halo!"_s);
    }

    // Phone: the stored assistant's form starts from its answers; a save returns to its
    // detail, reloaded; the preview opens from the detail and asks with it.
    void phoneEditAndPreview() {
        FormPageTree page(500);
        QTRY_VERIFY(page.tree.shown(u"chatAssistantItem0"_s));
        // Limited to one request because the detail is fetched again after the save further down,
        // and that reload should come at normal speed.
        page.world.backend.injectFault(
            "GET", u"ai/template/1"_s,
            FakeFault::delayed(std::chrono::milliseconds(1500)).limitedTo(1));
        QVERIFY(page.tree.clickAt(page.in(u"chatAssistantItem0"_s, u"chatAssistantItemTitle"_s)));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantDetailLoading"_s));
        page.tree.screenshot(u"assistant_form_phone_detail_loading.png"_s);
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Batik"_s);
        // The stored answers, read-only; phones ask about instant delivery first.
        QTRY_VERIFY(page.tree.shownItem(u"answerInstantAbove"_s));
        // The instant delivery answer has two possible places, above and below the same-day one,
        // and just one of them may be shown.
        QVERIFY(!page.tree.shownItem(u"answerInstantBelow"_s));
        QVERIFY(page.tree.shownItem(u"answerInstantAbove"_s)->y() <
                page.tree.shownItem(u"answerSameDay"_s)->y());
        QVERIFY(!page.in(u"answerSameDay"_s, u"assistantRadio"_s)->isEnabled());

        QVERIFY(page.tree.click(u"chatAssistantMobilePreview"_s));
        QTRY_VERIFY(page.tree.shown(u"simulateChatAssistantPage"_s));
        QVERIFY(page.typeInto(page.tree.shownItem(u"simulateMessageField"_s), u"kapan dikirim?"_s));
        QVERIFY(page.tree.click(u"simulateSend"_s));
        // 15:00 is the seeded regular shipping time, so the answer was made from the stored
        // assistant.
        QTRY_VERIFY(page.textIn(u"aiMessage1"_s, u"answerBubbleText"_s).contains(u"15:00"_s));
        page.screenshots(u"phone_preview"_s);

        // A long press shows the answer alone over the blurred conversation; Copy copies it.
        QQuickItem* answer = page.in(u"aiMessage1"_s, u"answerBubble"_s);
        const QPoint centre =
            answer->mapToScene(QPointF(answer->width() / 2, answer->height() / 2)).toPoint();
        // Press and release are sent separately because a click would let go at once. The QTRY
        // between them keeps events running while the button is held, which gives the long press
        // time to register.
        QTest::mousePress(page.tree.window(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(page.tree.shown(u"selectedMessageContent"_s));
        QTest::mouseRelease(page.tree.window(), Qt::LeftButton, {}, centre);
        page.tree.screenshot(u"assistant_form_phone_selected.png"_s);
        QVERIFY(page.tree.clickAt(page.in(u"selectedMessageContent"_s, u"bubbleCopy"_s)));
        QTRY_VERIFY(!page.tree.shown(u"selectedMessageContent"_s));
        QCOMPARE(CustomToast::instance().message(), u"Pesan disalin ke clipboard"_s);
        QVERIFY(QGuiApplication::clipboard()->text().contains(u"15:00"_s));
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"simulateBack"_s)));
        QTRY_VERIFY(!page.tree.shown(u"simulateChatAssistantPage"_s));

        auto* detailScroll = page.tree.find<QQuickItem>(u"chatAssistantMobileDetailScroll"_s);
        // Goes to the very end of the detail, where the edit button is. The difference is used as
        // it is, so the content has to be taller than the view.
        detailScroll->setProperty("contentY", detailScroll->property("contentHeight").toDouble() -
                                                  detailScroll->height());
        QTRY_VERIFY(page.tree.shown(u"chatAssistantMobileEdit"_s));
        QVERIFY(page.tree.click(u"chatAssistantMobileEdit"_s));
        QTRY_VERIFY(page.tree.shown(u"chatAssistantFormPage"_s));
        QCOMPARE(page.tree.text(u"chatAssistantFormTitle"_s), u"Edit AI Chat Assistant"_s);
        QTRY_COMPARE(page.textIn(u"assistantNameField"_s, u"fieldText"_s), u"Asisten Batik"_s);
        QCOMPARE(page.textIn(u"scheduleStart"_s, u"fieldText"_s), u"08:00"_s);
        // The remaining checks use the seeded record: the holiday day "6" must arrive in the
        // parameter although nothing in the form was touched.
        QCOMPARE(page.prompt().holidayShippingDays, std::optional(QStringList{u"6"_s}));
        page.screenshots(u"phone_form"_s);
        QVERIFY(page.typeInto(page.in(u"assistantNameField"_s, u"fieldText"_s), u" Baru"_s));
        QTRY_COMPARE(page.prompt().title, std::optional(u"Asisten Batik Baru"_s));
        auto* scroll = page.tree.find<QQuickItem>(u"chatAssistantFormScroll"_s);
        // On the phone the save button is reached at the end of the form, so the view goes there
        // before the click.
        scroll->setProperty("contentY",
                            scroll->property("contentHeight").toDouble() - scroll->height());
        QTRY_VERIFY(page.tree.shown(u"chatAssistantFormSave"_s));
        QVERIFY(page.tree.clickAt(page.tree.shownItem(u"chatAssistantFormSave"_s)));
        QTRY_VERIFY(page.tree.shown(u"viewChatAssistantMobileScreen"_s));
        QCOMPARE(CustomToast::instance().message(), u"Berhasil perbaharui AI Chat Assistant"_s);
        QTRY_COMPARE(page.tree.text(u"chatAssistantDetailTitle"_s), u"Asisten Batik Baru"_s);
        // The single request is the update; the fetches of the detail use the longer path and
        // don't count.
        QCOMPARE(page.world.backend.requestsTo(u"ai/template"_s).size(), 1);
    }
};

// The class with `Q_OBJECT` is defined in a .cpp file, so its generated moc code has to be
// included below it; without that the build has no meta-object for the test.
PELNARI_TEST(AssistantFormPagesTest)
#include "test_form_pages.moc"

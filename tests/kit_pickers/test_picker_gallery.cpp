/*
 * Drives the picker widgets in a real window, with mouse clicks, and checks what they show and
 * report. One QML gallery holds every picker and stores their reports in properties of the root
 * window, which the tests read back. Each test gets a new HTTP fixture, engine and window, while
 * the service locator's entries and the session store behind them stay for the whole run. The
 * store dropdown is fed by ChatChannelsCubit, which reads from the fixture's backend. Several
 * tests also save pictures of a group in the light and the dark theme.
 */
#include "core/configs/qml/app_theme.h"
#include "core/services/http/base_api_service.h"
#include "cubits/chat_channels/chat_channels_cubit.h"
#include "cubits/chat_channels/chat_channels_state.h"
#include "feature/data/remote/api_service.h"
#include "feature/data/remote/remote_data_source.h"
#include "feature/data/repositories/channel_repository_impl.h"
#include "feature/domain/usecases/channel/get_channel_stores_use_case.h"
#include "injection/remote_data_source_registration.h"
#include "injection/service_locator.h"
#include "qml_plugin_imports.h"
#include "support/absent_secret_store.h"
#include "support/http_fixture.h"
#include "support/memory_token_store.h"
#include "support/qml_messages.h"
#include "support/test_paths.h"
#include "support/test_registry.h"
#include "ui_support/settled_picture.h"
#include "ui_support/window_release.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The pickers as a screen shows them, one group per quarter of the window.
const char* galleryQml = R"(
import QtQuick
import Pelnari.Core
import Pelnari.Main
import Pelnari.Widgets
Window {
    id: window
    width: 1280; height: 900; visible: true
    color: AppTheme.colors.scaffoldBackgroundColor
    AppRoot { window: window }
    AppLocale { objectName: "locale"; languageCode: "en" }
    property int wizardStep: 1
    property var reportedDays: []
    property var reportedStores: []
    property var reportedKeys: []
    property string pickedRole: ""
    ChatChannelsCubit { id: channels; objectName: "channelsHolder" }
    Column {
        objectName: "groupDropdowns"
        x: 20; y: 20; width: 600; spacing: 12
        CustomDropdownWidget {
            objectName: "single"; width: parent.width; label: "Role"; isRequired: true
            hint: "Choose a role"; value: "2"
            onPicked: key => window.pickedRole = key
            items: [{ key: "1", label: "Admin" }, { key: "2", label: "Agent" }]
        }
        CustomDropdownWidget {
            objectName: "readOnly"; width: parent.width; readOnly: true; isEnabled: false
            hint: "A hint long enough to need a second line when the field is narrow, and then some more words so that it must end in an ellipsis on that second line"
            fieldHeight: 60
            items: [{ key: "1", label: "Admin" }]
        }
        CustomMultipleDropdown {
            objectName: "multi"; width: parent.width; label: "Tags"; hint: "Choose tags"
            isRequired: true
            items: [{ value: "1", label: "High", colour: "#DF4D4D" },
                    { value: "2", label: "Pale", colour: "#FFF59D" },
                    { value: "3", label: "Plain" }]
            selectedItems: [{ value: "1", label: "High", colour: "#DF4D4D" },
                            { value: "2", label: "Pale", colour: "#FFF59D" },
                            { value: "3", label: "Plain" }]
        }
        MultipleDayDropdown {
            objectName: "days"; width: parent.width; selectedDays: [1, 2, 3, 4, 5, 6, 7]
            onDaysEdited: dayNumbers => window.reportedDays = dayNumbers
        }
        StoresDropdown {
            objectName: "stores"; width: parent.width; isRequired: true
            selectedStoreIds: ["501", "502", "999"]
            onStoresEdited: ids => window.reportedStores = ids
        }
    }
    Column {
        objectName: "groupLists"
        x: 660; y: 20; width: 600; spacing: 12
        property bool iconOpen: true
        property bool plainOpen: true
        CustomMultiDropdownIcon {
            objectName: "iconList"; width: parent.width; hint: "Choose stores"
            isOpen: parent.iconOpen
            onOpenRequested: open => parent.iconOpen = open
            items: [{ key: 1, entry: { name: "Toko Lazada", icon: "assets/images/ic_lazada.png" } },
                    { key: 2, entry: { name: "Toko Shopee", icon: "assets/images/ic_shopee.png" } }]
            selectedItems: [{ key: 2, entry: { name: "Toko Shopee", icon: "assets/images/ic_shopee.png" } }]
        }
        CustomMultiSelectDropdown {
            objectName: "plainList"; width: parent.width; hint: "Choose groups"
            isOpen: parent.plainOpen
            onOpenRequested: open => parent.plainOpen = open
            onKeysEdited: keys => window.reportedKeys = keys
            items: [{ key: 5, entry: "Sales" }, { key: 2, entry: "Support" }, { key: 9, entry: "Night shift" }]
        }
        CustomMultiSelectDropdown {
            objectName: "emptyList"; width: parent.width; hint: "Nothing here"; isOpen: true
        }
    }
    // The onboarding page's backdrop, so the wizard's white panels show.
    Rectangle {
        objectName: "groupWizard"
        x: 10; y: 370; width: 620; height: 340
        color: AppTheme.dark ? AppTheme.colors.scaffoldBackgroundColor : "#EFF1F5"
    }
    CustomWizard {
        objectName: "wizard"
        x: 20; y: 380; width: 600; height: 320
        currentStep: window.wizardStep
        titles: ["Profile", "Stores", "Quick replies"]
        contents: [
            Component { Text { text: "Profile page"; color: AppTheme.textTheme.bodyMedium.color } },
            Component { Text { text: "Stores page"; color: AppTheme.textTheme.bodyMedium.color } },
            Component { Text { text: "Replies page"; color: AppTheme.textTheme.bodyMedium.color } }
        ]
        onNextRequested: step => window.wizardStep = step
        onPreviousRequested: step => window.wizardStep = step
    }
    MultipleDayDropdown {
        objectName: "emptyDays"; x: 20; y: 720; width: 600; selectedDays: []
    }
    Item {
        objectName: "groupWheel"
        x: 660; y: 440; width: 600; height: 440
        WheelTimePicker {
            objectName: "wheel"; anchors.centerIn: parent; width: 280
            title: qsTrId("picker_select_time"); initialHour: 0; initialMinute: 59
        }
    }
}
)";

// What the store dropdown's holder reads through, over the locator's client.
void registerStoreReading(ServiceLocator& locator) {
    // init() calls this before every test, but the locator outlives them, so the chain is
    // registered once. The last entry registered serves as the mark that all of it is there.
    if (locator.isRegistered<GetChannelStoresUseCase>())
        return;
    // The chain runs from the HTTP client up to the use case: each entry names the type asked for,
    // the type built, and then what that one needs from the locator.
    locator.singleton<ApiService, ApiService, BaseApiService>();
    locator.singleton<VaultApiService, AbsentSecretStore>();
    registerRemoteDataSource(locator);
    locator.singleton<ChannelRepository, ChannelRepositoryImpl, RemoteDataSource>();
    locator.singleton<GetChannelStoresUseCase, GetChannelStoresUseCase, ChannelRepository>();
}

// The session used by the locator's client, which keeps a pointer to it across tests. A function
// static gives it an address that stays valid; init() only replaces the tokens inside.
MemoryTokenStore& locatorSession() {
    static MemoryTokenStore store;
    return store;
}

// Depth-first search by objectName that returns the first match, the node itself included, or
// null. Names repeat between pickers of one kind, so a part such as "multiChips" must be searched
// from its own picker and not from the window.
QObject* findBelow(QObject* node, const QString& name) {
    if (!node)
        return nullptr;
    if (node->objectName() == name)
        return node;
    // QObject children come first, as they include things that are not items, such as holders and
    // popups.
    for (QObject* child : node->children())
        if (QObject* found = findBelow(child, name))
            return found;
    // The visual tree is walked as well, since an item made by a view or moved into a container
    // can have a visual parent that is not its QObject parent.
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findBelow(child, name))
                return found;
    // A window is not an item and has no childItems(); its visual tree starts at contentItem().
    if (auto* window = qobject_cast<QQuickWindow*>(node))
        return findBelow(window->contentItem(), name);
    return nullptr;
}

// Clicks at a point given in the item's own coordinates. A negative x, the default, stands for the
// centre, so a caller who passes a point must keep x at zero or above.
void click(QQuickWindow* window, QQuickItem* item, QPointF at = {-1, -1}) {
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    // QTest expects a position in the window, hence the mapping to the scene. The item must not be
    // null.
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
}

} // namespace

class PickerGalleryTest : public QObject {
    Q_OBJECT

    HttpFixture* m_http = nullptr;
    // Declared before m_root, so that if both were left to the destructor the objects would still
    // go before the engine that made them.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_root.get()); }
    // Searches the whole gallery. The result is null both when the name is missing and when the
    // object found is not a T, so a holder needs find<QObject>.
    template <typename T = QQuickItem>
    T* find(const char* name) const {
        return qobject_cast<T*>(findBelow(m_root.get(), QLatin1String(name)));
    }
    // False for a missing item as well as a hidden one. isVisible() takes the ancestors into
    // account, so an item in a hidden parent is not shown either.
    bool shown(const char* name) const {
        auto* item = find(name);
        return item && item->isVisible();
    }
    // Saves a picture of one group, or of the whole window when group is null. The QVERIFYs here
    // return from save() alone: the test is marked as failed, but its body runs on.
    void save(const char* group, const QString& name) {
        settleForPicture(window());
        // No group: the whole window, for menus that open over other groups.
        QImage image = window()->grabWindow();
        if (group) {
            auto* item = find(group);
            QVERIFY(item);
            const QRectF area = item->mapRectToScene(item->boundingRect());
            // Leaves a margin of 8 on every side. A group at x 20 and 600 wide is cut from x 12
            // with a width of 616.
            image = image.copy(area.toAlignedRect().adjusted(-8, -8, 8, 8));
        }
        const QString dir = testPaths::binaries() + QStringLiteral("/../screenshots");
        // The folder may not exist on the first run, and QImage::save does not create it.
        QDir().mkpath(dir);
        QVERIFY(image.save(dir + QStringLiteral("/kit_pickers_") + name + QStringLiteral(".png")));
    }

private slots:
    // Runs before every test. The order matters: the session and the locator's entries must be
    // ready before the gallery is created, because its ChatChannelsCubit and store dropdown start
    // reading as soon as they exist.
    void init() {
        m_http = new HttpFixture();
        m_http->signIn();
        // signIn() gives the fixture its tokens; they are copied because the locator's client
        // reads another store than the fixture's. Each new fixture brings its own, so this is
        // repeated for every test.
        locatorSession().token = m_http->tokens.token;
        locatorSession().refreshToken = m_http->tokens.refreshToken;
        // Registered once for the run. The factory is lazy and runs at the first request for the
        // client, which is why it refers only to the static session and to nothing owned by a
        // single test.
        if (!di().isRegistered<BaseApiService>()) {
            di().registerLazySingleton<BaseApiService>([] {
                HttpClientDependencies dependencies;
                dependencies.tokens = &locatorSession();
                dependencies.appHostUrl = [] { return QUrl(); };
                return std::make_unique<BaseApiService>(dependencies);
            });
        }
        registerStoreReading(di());
        m_engine = std::make_unique<QQmlEngine>();
        // Started before the component is created, so messages logged while the gallery's bindings
        // first run are watched too.
        watchQmlMessages();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(m_engine.get());
        // The source is a string in memory, so the URL only gives it a base for relative paths and
        // a name for its messages. That name lies outside the app's own QML path.
        component.setData(galleryQml, QUrl(QStringLiteral("qrc:/kit_pickers/Gallery.qml")));
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
        // Clicks and grabbed pictures need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // The window and engine go first, while the fixture they may still be talking to exists; then
    // the fixture. The theme belongs to the whole process, so it is set back to light, or the next
    // test would start with the dark one left by a picture loop.
    void cleanup() {
        releaseWindowThenEngine(m_root, m_engine);
        delete m_http;
        m_http = nullptr;
        AppTheme::instance().setDark(false);
    }

    void storeFieldShowsSkeletonThenChipsAndNeverDoublesThem() {
        // Read at once, without polling: the skeleton stands in for the field only until the
        // stores have been loaded.
        QVERIFY(shown("storesSkeleton"));
        QTRY_VERIFY(shown("storesField"));
        auto* chips = find("storesField");
        QVERIFY(chips);
        // Three ids are selected, 501, 502 and 999, but only two chips are expected: 999 gets
        // none.
        QTRY_COMPARE(findBelow(chips, "multiChips")->property("count").toInt(), 2);
        // Loads the same stores a second time. The count must still be 2 afterwards; a reload that
        // appended to the list instead of replacing it would give more.
        QMetaObject::invokeMethod(find<QObject>("channelsHolder"), "getAllChannel",
                                  Q_ARG(QStringList, (QStringList{"501", "502"})));
        QTRY_VERIFY(shown("storesField"));
        QTRY_COMPARE(findBelow(find("storesField"), "multiChips")->property("count").toInt(), 2);
        for (bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            save("groupDropdowns",
                 dark ? QStringLiteral("dropdowns_dark") : QStringLiteral("dropdowns"));
        }
    }

    // All seven days start out selected, which the field shows as a summary. Taking one away in
    // the menu must report the six that are left and end the summary.
    void multiDropdownRemovesEveryChipOfAValueAndReportsDays() {
        auto* days = find("dayDropdown");
        QVERIFY(findBelow(days, "multiSummary")->property("visible").toBool());
        click(window(), findBelow(days, "multiField")->property("visible").toBool()
                            ? qobject_cast<QQuickItem*>(findBelow(days, "multiField"))
                            : nullptr);
        QTRY_VERIFY(days->property("menuOpen").toBool());
        // The menu's rows may be created only once it opens, so the row is waited for before it is
        // used.
        QTRY_VERIFY(find("dayDropdownRow2"));
        auto* wednesday = find("dayDropdownRow2");
        QTRY_VERIFY(wednesday->isVisible());
        // Rows count from 0 and days from 1, so row 2 is day 3, and the report expected is 1, 2,
        // 4, 5, 6, 7.
        click(window(), wednesday, QPointF(wednesday->width() - 20, wednesday->height() / 2));
        QTRY_COMPARE(m_root->property("reportedDays").toList(), (QVariantList{1, 2, 4, 5, 6, 7}));
        for (bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            save(nullptr, dark ? QStringLiteral("day_menu_dark") : QStringLiteral("day_menu"));
        }
        QVERIFY(!findBelow(days, "multiSummary")->property("visible").toBool());
    }

    void emptyDayFieldShowsItsHintAndError_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("error");
        QTest::newRow("en") << "en"
                            << "Select Day"
                            << "Day cannot be empty";
        QTest::newRow("id") << "id"
                            << "Pilih Hari"
                            << "Hari tidak boleh kosong";
    }
    // Switches the language on the running gallery, so this also covers texts that must change
    // after they were first shown.
    void emptyDayFieldShowsItsHintAndError() {
        QFETCH(QString, language);
        QFETCH(QString, hint);
        QFETCH(QString, error);
        find<QObject>("locale")->setProperty("languageCode", language);
        auto* days = find("emptyDays");
        // Polled, as the hint has to be translated again after the language changes.
        QTRY_COMPARE(findBelow(days, "multiHint")->property("text").toString(), hint);
        QVERIFY(findBelow(days, "multiHint")->property("visible").toBool());
        // Starts as true, so that the false checked below can only have come from validate().
        bool valid = true;
        // validate() both returns the verdict and brings up the error text that is read next.
        QVERIFY(QMetaObject::invokeMethod(days, "validate", Q_RETURN_ARG(bool, valid)));
        QVERIFY(!valid);
        QTRY_COMPARE(findBelow(days, "multiError")->property("text").toString(), error);
        for (bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            // The language is part of the name, so the rows do not overwrite each other's files:
            // "id" in the dark theme gives empty_day_id_dark.
            save("emptyDays", QStringLiteral("empty_day_") + language +
                                  (dark ? QStringLiteral("_dark") : QString()));
        }
    }

    // Covers two dropdowns: the read-only one must ignore a click, yet still fails validation
    // while it has no value, and the normal one must open, take a choice and report it.
    void singleDropdownPicksReportsAndValidates() {
        auto* readOnly = find("readOnly");
        click(window(), qobject_cast<QQuickItem*>(findBelow(readOnly, "dropdownField")));
        // A popup is visible from the moment it is asked to open.
        QVERIFY(!findBelow(readOnly, "dropdownMenu")->property("visible").toBool());
        QVERIFY(!findBelow(readOnly, "dropdownMenu")->property("opened").toBool());
        bool valid = true;
        QVERIFY(QMetaObject::invokeMethod(readOnly, "validate", Q_RETURN_ARG(bool, valid)));
        QVERIFY(!valid);
        QCOMPARE(findBelow(readOnly, "dropdownError")->property("text").toString(),
                 QStringLiteral("Please select item"));
        QVERIFY(findBelow(readOnly, "dropdownError")->property("visible").toBool());

        // This one starts with the value "2", Agent, so picking the first entry is a real change.
        auto* single = find("single");
        click(window(), qobject_cast<QQuickItem*>(findBelow(single, "dropdownField")));
        QTRY_VERIFY(findBelow(single, "dropdownMenu")->property("opened").toBool());
        // The entries belong to the menu and may not exist before it has opened.
        QTRY_VERIFY(find("dropdownEntry0"));
        click(window(), find("dropdownEntry0"));
        // The key goes to the onPicked handler, which writes it to the root window, while the
        // field itself shows the label: "1" is reported and "Admin" is displayed.
        QCOMPARE(m_root->property("pickedRole").toString(), QStringLiteral("1"));
        QCOMPARE(findBelow(single, "dropdownText")->property("text").toString(),
                 QStringLiteral("Admin"));
    }

    void requiredMultiDropdownShowsItsErrorOnceEmpty() {
        auto* multi = find("multi");
        // The first chip is removed each time, since the remaining ones move up: the count goes
        // from 3 to 2, 1 and 0. The chip is looked up anew in every round, because the one clicked
        // before is gone.
        for (int left = 3; left > 0; --left) {
            auto* remove =
                qobject_cast<QQuickItem*>(findBelow(findBelow(multi, "multiChip0"), "chipRemove"));
            QVERIFY(remove);
            click(window(), remove);
            // Waits for the chip to go before the next round, which would otherwise click the row
            // while it still shows the old chips.
            QTRY_COMPARE(findBelow(multi, "multiChips")->property("count").toInt(), left - 1);
        }
        // No validate() call is needed here: emptying a required field by hand brings up the
        // error, built from its label "Tags". The hint returns beside it.
        QVERIFY(findBelow(multi, "multiError")->property("visible").toBool());
        QCOMPARE(findBelow(multi, "multiError")->property("text").toString(),
                 QStringLiteral("Tags cannot be empty"));
        QVERIFY(findBelow(multi, "multiHint")->property("visible").toBool());
    }

    void failedStoreListKeepsTheSkeleton() {
        // Planted before the call below, so that the read started there is the one that fails.
        m_http->backend.injectFault("GET", QStringLiteral("channel/user/mp"),
                                    FakeFault::withStatus(500));
        QMetaObject::invokeMethod(find<QObject>("channelsHolder"), "getAllChannel",
                                  Q_ARG(QStringList, QStringList()));
        // Waits for the holder to report the failure. Without that, the skeleton seen next could
        // be the one of a load still running.
        QTRY_VERIFY(
            find<QObject>("channelsHolder")->property("state").value<ChatChannelsState>().failed());
        QVERIFY(shown("storesSkeleton"));
        QVERIFY(!shown("storesField"));
    }

    // A backend that ignores the page number answers every page alike: the list is read
    // once, not for ever.
    void storesOfABackendIgnoringThePageAreReadOnce() {
        // The page is filled to kPageSize, which gives the reader reason to ask for another one.
        // The ids are distinct within the page, so a repeated id can only come from a repeated
        // page.
        QJsonArray full;
        for (int i = 0; i < ChatChannelsCubit::kPageSize; ++i)
            full.append(QJsonObject{{QStringLiteral("id"), 9000 + i},
                                    {QStringLiteral("name"), QStringLiteral("Toko %1").arg(i)}});
        const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("status"), 200},
                                                          {QStringLiteral("data"), full}})
                                    .toJson(QJsonDocument::Compact);
        auto* holder = find<QObject>("channelsHolder");
        // The gallery's own first load is over first.
        QTRY_COMPARE(holder->property("state").value<ChatChannelsState>().status,
                     DataStatusEnum::loaded);
        m_http->backend.injectFault("GET", QStringLiteral("channel/user/mp"),
                                    FakeFault::withStatus(200, body));
        // Drops the requests of the gallery's first load, so that the count below covers this call
        // alone.
        m_http->backend.clearRequests();
        QMetaObject::invokeMethod(holder, "getAllChannel", Q_ARG(QStringList, QStringList()));
        // The status was loaded before the call too, so this wait depends on getAllChannel leaving
        // that status before it returns.
        QTRY_COMPARE(holder->property("state").value<ChatChannelsState>().status,
                     DataStatusEnum::loaded);
        // Two requests are expected: the first page, then a second that brings the same stores and
        // ends the reading.
        QCOMPARE(m_http->backend.requestsTo(QStringLiteral("channel/user/mp")).size(), 2);
    }

    void inPlaceListReportsKeysInOrderChosen() {
        // The rows carry the keys 5, 2 and 9. They are not in ascending order, so a report sorted
        // by key, 2, 5, 9, would fail the comparison.
        for (const char* row : {"inPlaceRow0", "inPlaceRow1", "inPlaceRow2"}) {
            // Searched below plainList, because the gallery holds several in-place lists and a
            // search from the window would stop at the first match.
            auto* item = qobject_cast<QQuickItem*>(findBelow(find("plainList"), row));
            QVERIFY(item);
            click(window(), item);
        }
        QCOMPARE(m_root->property("reportedKeys").toList(), (QVariantList{5, 2, 9}));
        // Chips count from 0 in the order chosen, so chip 1 is key 2, and removing it leaves 5 and
        // 9.
        auto* chip = qobject_cast<QQuickItem*>(
            findBelow(findBelow(find("plainList"), "inPlaceChip1"), "chipRemove"));
        QVERIFY(chip);
        click(window(), chip);
        QCOMPARE(m_root->property("reportedKeys").toList(), (QVariantList{5, 9}));
        // This list is open but has no items, so it must show its placeholder for an empty list.
        QVERIFY(
            qobject_cast<QQuickItem*>(findBelow(find("emptyList"), "inPlaceEmpty"))->isVisible());
        for (bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            save("groupLists", dark ? QStringLiteral("lists_dark") : QStringLiteral("lists"));
        }
    }

    // Steps count from 0 and the gallery starts on 1, the middle of three, where both buttons
    // show. The wizard only asks for a step; the gallery's handlers write it to wizardStep, which
    // feeds currentStep.
    void wizardAsksForTheNeighbourStepOnly() {
        QVERIFY(shown("wizardPrevious"));
        QVERIFY(shown("wizardNext"));
        click(window(), find("wizardNext"));
        QCOMPARE(m_root->property("wizardStep").toInt(), 2);
        // Step 2 is the last, so the next button goes while the previous one stays.
        QTRY_VERIFY(!shown("wizardNext"));
        QVERIFY(shown("wizardPrevious"));
        // Two clicks take it from 2 through 1 to 0. The second counts from the step the first one
        // set, so the new value must have reached the wizard by then.
        click(window(), find("wizardPrevious"));
        click(window(), find("wizardPrevious"));
        QCOMPARE(m_root->property("wizardStep").toInt(), 0);
        QTRY_VERIFY(!shown("wizardPrevious"));
        for (bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            save("groupWizard", dark ? QStringLiteral("wizard_dark") : QStringLiteral("wizard"));
        }
    }

    // The wheels start at 0 hours and 59 minutes, each at an end of its range, so a single click
    // past that end shows whether it loops.
    void wheelsLoopAndSaveTheCentredTime() {
        auto* wheel = find("wheel");
        // The signal is declared in QML and has no C++ member to point to, so the spy takes it by
        // its text signature.
        QSignalSpy saved(wheel, SIGNAL(saved(int, int)));
        auto* hours = find("wheelHours");
        auto* minutes = find("wheelMinutes");
        // A click near the top picks an entry above the current one, so the hours go from 0 back
        // to 23. One near the bottom picks an entry below, so the minutes go from 59 on to 0.
        click(window(), hours, QPointF(hours->width() / 2, 10));
        click(window(), minutes, QPointF(minutes->width() / 2, minutes->height() - 10));
        QTRY_COMPARE(hours->property("currentIndex").toInt(), 23);
        QTRY_COMPARE(minutes->property("currentIndex").toInt(), 0);
        // Turned, each wheel slides until its current entry sits in the middle.
        const auto atRest = [](QQuickItem* wheel) {
            const auto* entry = wheel->property("currentItem").value<QQuickItem*>();
            // With no current entry there is nothing to measure; this counts as still moving, so
            // the polling goes on.
            if (!entry)
                return false;
            // The entry's middle, mapped into the wheel's own coordinates, must lie within half a
            // pixel of half the wheel's height.
            const QPointF centre =
                entry->mapToItem(wheel, QPointF(entry->width() / 2, entry->height() / 2));
            return qAbs(centre.y() - wheel->height() / 2) < 0.5;
        };
        // currentIndex can already hold its new value while the wheel is still sliding, so the
        // position is awaited too, before the picture and the save.
        QTRY_VERIFY(atRest(hours) && atRest(minutes));
        for (bool dark : {false, true}) {
            AppTheme::instance().setDark(dark);
            save("groupWheel", dark ? QStringLiteral("wheel_dark") : QStringLiteral("wheel"));
        }
        click(window(), find("wheelSave"));
        // One click must give exactly one signal, with the hour first. The minutes passing from 59
        // to 0 do not carry into the hours, which stay at 23.
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).at(0).toInt(), 23);
        QCOMPARE(saved.at(0).at(1).toInt(), 0);
    }
};

PELNARI_TEST(PickerGalleryTest)
#include "test_picker_gallery.moc"

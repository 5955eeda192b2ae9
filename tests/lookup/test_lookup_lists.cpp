/*
 * Checks the three cubits that load the complete tag, agent and group lists, running them through
 * real use cases against a fake backend. A test first shapes the backend's world or arms a fault,
 * then builds a cubit, awaits its load, and compares the resulting state. The requests the backend
 * recorded are read back as well, which shows which pages were asked for and not only what came
 * out. Faults have to be armed before the load they should hit, and each is spent after one reply,
 * so a second load on the same cubit can succeed.
 */
#include "cubits/agents_buyer/agents_buyer_cubit.h"
#include "cubits/groups_buyer/groups_buyer_cubit.h"
#include "cubits/tags_buyer/tags_buyer_cubit.h"
#include "feature/domain/usecases/chat/get_tag_list_use_case.h"
#include "feature/domain/usecases/group/agent_group_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "support/inbox_action_fixture.h"
#include "support/test_registry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

namespace {

// Shared by the page checks and the armed fault, so both look at the same endpoint.
const QString tagsPath = QStringLiteral("chat/tags");

// Clears the seeded tags before inserting, so the sizes a test expects depend on its own rows
// alone. An empty list leaves the backend with no tags at all.
void replaceTags(FakeWorld& world, const QList<QJsonObject>& rows) {
    world.tags.removeWhere([](const QJsonObject&) { return true; });
    for (const QJsonObject& row : rows)
        world.tags.insert(row);
}

// Ids start at 101, which keeps them clear of 1, 2 and 3, the ids with a fixed colour and chip. A
// count of 130 gives ids 101 to 230 with names T1 to T130; a count of 0 gives no rows.
QList<QJsonObject> numberedTags(int count) {
    QList<QJsonObject> rows;
    for (int number = 1; number <= count; ++number)
        rows.append({{QStringLiteral("tag_id"), 100 + number},
                     {QStringLiteral("tag_name"), QStringLiteral("T%1").arg(number)},
                     {QStringLiteral("tag_code"), QStringLiteral("C%1").arg(number)}});
    return rows;
}

// Writes each recorded request as page/pageSize in the order received, for example "1/100,2/100",
// so one comparison covers the number of requests, their order and their size. No request at all
// gives an empty string.
QString pagesAsked(const FakeBackend& backend, const QString& path) {
    QStringList pages;
    for (const RecordedRequest& request : backend.requestsTo(path)) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        pages.append(query.queryItemValue(QStringLiteral("page")) + QLatin1Char('/') +
                     query.queryItemValue(QStringLiteral("pageSize")));
    }
    return pages.join(QLatin1Char(','));
}

// The next request to `path` after `count` of them fails with the server's text.
void failAfter(QObject* context, FakeBackend& backend, const QString& path, int count) {
    // The path and count are copied into the lambda because it runs long after this function has
    // returned; the backend is held by reference and is itself the sender, so the connection ends
    // with it.
    QObject::connect(&backend, &FakeBackend::requestRecorded, context, [&backend, path, count] {
        // Equality arms the fault a single time: with a count of 2, requests one and two pass and
        // the third gets the 500. Requests are counted over the backend's whole life, so those of
        // a repeated load are numbers four and up and do not arm it again. A count of 0 fails the
        // very first request.
        if (backend.requestsTo(path).size() == count + 1)
            backend.injectFault(
                "GET", path,
                FakeFault::withStatus(500, R"({"status":500,"message":"Rusak"})").limitedTo(1));
    });
}

} // namespace

// Qt Test runs each private slot as a test and uses the slot with the `_data` suffix to supply its
// rows. Every test builds its own fixture, so replaced tags and armed faults do not carry over to
// the next.
class LookupListsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds one tag as the server would store it, followed by the four option fields
    // expected from it.
    void tagOptions_data() {
        QTest::addColumn<QJsonObject>("tag");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("chip");

        // Leaves out a field whose value is undefined, so the backend serves a row without that
        // key rather than one with a null in it.
        auto tag = [](QJsonValue id, QJsonValue name, QJsonValue code, QJsonValue colour) {
            QJsonObject row;
            // Deducing the pair turns each key literal into a plain `const char*`, which gives the
            // four pairs one common type despite their different key lengths; the loop over a
            // braced list needs that.
            for (auto [key, value] : {std::pair{"tag_id", id}, std::pair{"tag_name", name},
                                      std::pair{"tag_code", code}, std::pair{"tag_color", colour}})
                if (!value.isUndefined())
                    row.insert(QLatin1String(key), value);
            return row;
        };
        // Undefined is distinct from JSON null, and it is the marker the builder above tests for.
        const QJsonValue none = QJsonValue::Undefined;
        // Both the tag's own blue and its code PS are passed over: the id alone decides the colour
        // and the chip.
        QTest::newRow("1 is HIGH whatever its own colour")
            << tag(1, "Penting", "PS", "1E88E5") << "1"
            << "Penting"
            << "#df4d4d"
            << "HIGH";
        // The tag's own E53935 gives way to the fixed colour here too.
        QTest::newRow("2 is MED") << tag(2, "Sedang", "KP", "E53935") << "2"
                                  << "Sedang"
                                  << "#dab63f"
                                  << "MED";
        // With no colour of its own the tag still gets the fixed one for its id, not the general
        // fallback #e47425.
        QTest::newRow("3 is LOW") << tag(3, "Rendah", "RS", none) << "3"
                                  << "Rendah"
                                  << "#519b4c"
                                  << "LOW";
        // Outside ids 1 to 3 the tag's own colour and code are used. The expected text is lower
        // case with a leading # because that is how QColor writes its name, whatever the form of
        // the input.
        QTest::newRow("another with its own colour") << tag(8, "Grosir", "GR", "43A047") << "8"
                                                     << "Grosir"
                                                     << "#43a047"
                                                     << "GR";
        // A missing colour falls back to #e47425, while the chip still comes from the code.
        QTest::newRow("another without a colour") << tag(7, "Toko", "TS", none) << "7"
                                                  << "Toko"
                                                  << "#e47425"
                                                  << "TS";
        // Text that is no colour ends in the same fallback as a missing one.
        QTest::newRow("another with an unreadable colour") << tag(9, "X", "XX", "zz") << "9"
                                                           << "X"
                                                           << "#e47425"
                                                           << "XX";
        // A missing name and code become empty texts, and the option is still made rather than
        // dropped.
        QTest::newRow("nothing but an id") << tag(12, none, none, none) << "12"
                                           << ""
                                           << "#e47425"
                                           << "";
    }

    // Runs one tag through the whole load, so the single option can be compared field by field.
    void tagOptions() {
        QFETCH(QJsonObject, tag);
        QFETCH(QString, value);
        QFETCH(QString, label);
        QFETCH(QString, colour);
        QFETCH(QString, chip);
        InboxActionFixture fixture;
        replaceTags(fixture.backend().world(), {tag});
        TagsBuyerCubit cubit(fixture.get<GetTagListUseCase>());
        // The cubit counts as loading from construction, before any request has been made.
        QVERIFY(cubit.state().loading());

        awaitTask(cubit.getAllTags({}));

        QVERIFY(cubit.state().hasData());
        QCOMPARE(cubit.state().options.size(), 1);
        const DropdownItemEntity& option = cubit.state().options.first();
        QCOMPARE(option.value, value);
        QCOMPARE(option.label, label);
        // An absent colour would turn into an invalid QColor, whose name is "#000000". No row
        // expects that, so the comparison fails instead of passing unnoticed.
        QCOMPARE(option.colour.value_or(QColor()).name(), colour);
        // The chip sits in a map inside a variant; a missing key reads as empty text, which the
        // other rows would catch.
        QCOMPARE(option.leadingVisual.toMap().value(QStringLiteral("chip")).toString(), chip);
        // No ids were passed to the load, so nothing may be marked as chosen.
        QVERIFY(cubit.state().chosen.isEmpty());
    }

    // The whole list is read page by page until an empty or short page; chosen ids mark options,
    // twice when given twice, and ids without an option drop.
    void tagsWhole_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("pages");
        // An empty first page already ends the reading, so one request is enough.
        QTest::newRow("none") << 0 << "1/100";
        // A full page of 100 cannot show that it was the last, so a second request is needed and
        // comes back empty.
        QTest::newRow("exactly one page") << 100 << "1/100,2/100";
        // The second page brings 30 rows, fewer than 100, which ends the reading without a third
        // request.
        QTest::newRow("a page and a bit") << 130 << "1/100,2/100";
    }

    void tagsWhole() {
        QFETCH(int, count);
        QFETCH(QString, pages);
        InboxActionFixture fixture;
        replaceTags(fixture.backend().world(), numberedTags(count));
        TagsBuyerCubit cubit(fixture.get<GetTagListUseCase>());

        // The ids are out of order on purpose, with 103 given twice and 999 matching no tag.
        awaitTask(cubit.getAllTags({"103", "999", "101", "103"}));

        QCOMPARE(pagesAsked(fixture.backend(), tagsPath), pages);
        QCOMPARE(cubit.state().tags.size(), count);
        // One option is expected for every tag, across page borders.
        QCOMPARE(cubit.state().options.size(), count);
        QStringList chosen;
        for (const DropdownItemEntity& option : cubit.state().chosen)
            chosen.append(option.value);
        // The ids asked for as 103, 999, 101, 103 come out as 101, 103, 103: not in the order
        // given, with the duplicate kept and the unknown one gone. With no tags there is nothing
        // to match, so the result is empty.
        QCOMPARE(chosen, count ? QStringList({"101", "103", "103"}) : QStringList());
    }

    // A failure on a later page fails the load, whatever the list; the next load starts again.
    void failureOnALaterPage_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("tags") << "tags";
        QTest::newRow("agents") << "agents";
        QTest::newRow("groups") << "groups";
    }

    // Each branch arms its fault, checks the failed state, then loads again on the same cubit to
    // show that a failure does not block it.
    void failureOnALaterPage() {
        QFETCH(QString, list);
        InboxActionFixture fixture;
        FakeWorld& world = fixture.backend().world();
        if (list == QLatin1String("tags")) {
            // 250 tags make pages of 100, 100 and 50, so the fault on the third request strikes
            // after 200 rows have already arrived.
            replaceTags(world, numberedTags(250));
            failAfter(this, fixture.backend(), tagsPath, 2);
            TagsBuyerCubit cubit(fixture.get<GetTagListUseCase>());
            awaitTask(cubit.getAllTags({"101"}));
            QVERIFY(cubit.state().failed());
            QCOMPARE(cubit.state().message, QStringLiteral("Rusak"));
            // Neither the 200 rows already read nor the match for 101, which was on the first
            // page, may show in the failed state.
            QVERIFY(cubit.state().tags.isEmpty() && cubit.state().chosen.isEmpty());
            // Page 3 appears once, so the failed request is not repeated within the same load.
            QCOMPARE(pagesAsked(fixture.backend(), tagsPath), QStringLiteral("1/100,2/100,3/100"));
            awaitTask(cubit.getAllTags({}));
            // A total of 250 and not 450 shows that the rows read before the failure are not added
            // to the new load.
            QCOMPARE(cubit.state().tags.size(), 250);
        } else if (list == QLatin1String("agents")) {
            // A count of 0 makes the first request fail; the second load then gets the seeded
            // rows, as the fault is spent.
            failAfter(this, fixture.backend(), QStringLiteral("user/list"), 0);
            AgentsBuyerCubit cubit(fixture.get<AgentListUseCase>());
            awaitTask(cubit.getAllAgent());
            QVERIFY(cubit.state().failed());
            QCOMPARE(cubit.state().message, QStringLiteral("Rusak"));
            awaitTask(cubit.getAllAgent());
            QVERIFY(cubit.state().hasData());
        } else {
            failAfter(this, fixture.backend(), QStringLiteral("groups"), 0);
            GroupsBuyerCubit cubit(fixture.get<AgentGroupUseCase>());
            awaitTask(cubit.getGroups());
            QVERIFY(cubit.state().failed());
            awaitTask(cubit.getGroups());
            QVERIFY(cubit.state().hasData());
        }
    }

    // Agents and groups against the seeded team: every row, asked 100 a page with the agent
    // filters sent empty.
    void agentsAndGroups() {
        InboxActionFixture fixture;
        AgentsBuyerCubit agents(fixture.get<AgentListUseCase>());
        GroupsBuyerCubit groups(fixture.get<AgentGroupUseCase>());
        QList<AgentsBuyerState> states;
        // Connected after construction, so the initial state is not recorded, only the changes
        // that follow.
        connect(&agents, &CubitBase::stateChanged, this, [&] { states.append(agents.state()); });

        awaitTask(agents.getAllAgent());
        awaitTask(groups.getGroups());

        // Exactly two changes are allowed for a load, the first being loading, so an extra state
        // in between would fail here.
        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        // Compared with the seeded rows themselves rather than a fixed number, so the seed can
        // change without touching this line.
        QCOMPARE(agents.state().agents.size(), fixture.backend().world().users.rows().size());
        QCOMPARE(groups.state().groups.size(), fixture.backend().world().groups.rows().size());
        const QUrlQuery sent(QString::fromUtf8(
            fixture.backend().requestsTo(QStringLiteral("user/list")).first().query));
        // Presence is checked apart from the value because QUrlQuery returns an empty string for a
        // missing key as well; the second comparison alone could not tell "sent empty" from "not
        // sent".
        for (const char* name : {"search", "group_id", "role_id"}) {
            QVERIFY2(sent.hasQueryItem(QLatin1String(name)), name);
            QCOMPARE(sent.queryItemValue(QLatin1String(name)), QString());
        }
        // A single request holds only while the seed has fewer than 100 users; a hundredth would
        // bring a request for page 2. The same goes for the groups below.
        QCOMPARE(pagesAsked(fixture.backend(), QStringLiteral("user/list")),
                 QStringLiteral("1/100"));
        QCOMPARE(pagesAsked(fixture.backend(), QStringLiteral("groups")), QStringLiteral("1/100"));
    }

    // Separates two failures: a refusal without a text leaves the message empty, while an
    // unreadable reply gives the general translated one.
    void serverFailureWithoutText() {
        InboxActionFixture fixture;
        fixture.answerNext("GET", QStringLiteral("groups"), ActionReply::refusedNoText);
        GroupsBuyerCubit groups(fixture.get<AgentGroupUseCase>());
        awaitTask(groups.getGroups());
        QVERIFY(groups.state().failed());
        QCOMPARE(groups.state().message, QString());

        fixture.answerNext("GET", QStringLiteral("user/list"), ActionReply::unreadable);
        AgentsBuyerCubit agents(fixture.get<AgentListUseCase>());
        awaitTask(agents.getAllAgent());
        QVERIFY(agents.state().failed());
        // Without a loaded translation `qtTrId` returns the id itself, so the expected side
        // follows whatever language the test runs in.
        QCOMPARE(agents.state().message, qtTrId("error_unknown"));
    }
};

// The class uses Q_OBJECT inside a source file, so its generated meta-object code is included
// below, where the full class definition is already known.
PELNARI_TEST(LookupListsTest)
#include "test_lookup_lists.moc"

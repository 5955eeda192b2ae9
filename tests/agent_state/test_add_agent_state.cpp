#include "agent_world.h"
#include "core/utils/typed_text_filter.h"
#include "cubits/add_agent/add_agent_cubit.h"
#include "feature/domain/usecases/user/add_agent_use_case.h"
#include "feature/domain/usecases/user/agent_list_use_case.h"
#include "feature/domain/usecases/user/update_agent_use_case.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString createPath = u"user/create"_s;
const QString updatePath = u"user/update"_s;

std::unique_ptr<AddAgentCubit> agentForm(AgentWorld& world) {
    return std::make_unique<AddAgentCubit>(
        world.get<AddAgentUseCase>(), world.get<UpdateAgentUseCase>(),
        world.get<AgentListUseCase>(), world.get<AccountHelper>());
}

// An agent's row as the list model hands it to the form.
QVariantMap agentRow(qint64 userId, const QString& email, qint64 roleId,
                     const QList<qint64>& groupIds = {}) {
    QVariantList groups;
    for (const qint64 id : groupIds)
        groups.append(QVariantMap{{u"groupId"_s, id}, {u"groupName"_s, u"Grup %1"_s.arg(id)}});
    return {{u"userId"_s, userId},
            {u"email"_s, email},
            {u"name"_s, u"Nama Lama"_s},
            {u"roleId"_s, roleId},
            {u"usersGroups"_s, groups}};
}

QStringList optionKeys(const QVariantList& options) {
    QStringList keys;
    for (const QVariant& option : options)
        keys.append(option.toMap().value(u"key"_s).toString());
    return keys;
}

QString kindsOf(const QList<AddAgentState>& states) {
    QStringList kinds;
    for (const AddAgentState& state : states)
        kinds.append(state.saving() ? u"loading"_s : state.failed() ? u"failed"_s : u"done"_s);
    return kinds.join(u',');
}

} // namespace

// The agent form's holder: its field rules, the role options and lock, and its saves against
// the fake backend.
class AddAgentStateTest : public QObject {
    Q_OBJECT

private slots:
    // Who is edited, by whom: the offered roles and whether the role may change.
    void roleOptionsAndLock_data() {
        QTest::addColumn<qint64>("selfRole");
        QTest::addColumn<QVariantMap>("agent");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<bool>("locked");
        QTest::newRow("add") << qint64(1) << QVariantMap() << u"3,4"_s << u"4"_s << false;
        QTest::newRow("Super Admin edited by anyone")
            << qint64(3) << agentRow(201, u"a@toko.test"_s, 1) << u"1"_s << u"1"_s << true;
        QTest::newRow("Admin editing himself")
            << qint64(3) << agentRow(101, seedEmail(), 3) << u"3,4"_s << u"3"_s << true;
        QTest::newRow("Super Admin editing an Admin")
            << qint64(1) << agentRow(201, u"a@toko.test"_s, 3) << u"3,4"_s << u"3"_s << false;
        QTest::newRow("Account Admin keeps his role")
            << qint64(1) << agentRow(201, u"a@toko.test"_s, 2) << u"2,3,4"_s << u"2"_s << false;
    }
    void roleOptionsAndLock() {
        QFETCH(qint64, selfRole);
        QFETCH(QVariantMap, agent);
        QFETCH(QString, keys);
        QFETCH(QString, preset);
        QFETCH(bool, locked);
        AgentWorld world;
        world.signedInAs(101, selfRole);
        auto form = agentForm(world);
        form->open(agent);
        QCOMPARE(optionKeys(form->roleOptions()).join(u','), keys);
        QCOMPARE(form->state().roleKey(), preset);
        QCOMPARE(form->state().roleLocked, locked);
        QCOMPARE(form->state().editing, !agent.isEmpty());
    }

    void emailRule_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << u"Email tidak boleh kosong"_s;
        QTest::newRow("not an address") << u"agen@"_s << u"Email tidak valid"_s;
        QTest::newRow("51 characters refused, not cut")
            << (QString(41, u'a') + u"@toko.test"_s) << u"Email maksimal 50 karakter"_s;
        QTest::newRow("50 characters") << (QString(40, u'a') + u"@toko.test"_s) << QString();
    }
    void emailRule() {
        QFETCH(QString, email);
        QFETCH(QString, message);
        AgentWorld world;
        QCOMPARE(agentForm(world)->emailMessage(email), message);
    }

    // Typed or pasted names keep letters and blanks, at most 30; blanks alone are no name.
    void nameRule() {
        const auto typed = [](const QString& text) {
            return typed_text::filtered({}, text, text.size(), typed_text::Rule::letters, 30).text;
        };
        QCOMPARE(typed(u"Budi_2 O'Neil!"_s), u"Budi ONeil"_s);
        QCOMPARE(typed(QString(40, u'x')).size(), 30);
        AgentWorld world;
        auto form = agentForm(world);
        QCOMPARE(form->nameMessage(u"   "_s), u"Nama tidak boleh kosong"_s);
        QCOMPARE(form->nameMessage(u" Ani "_s), QString());
        QVERIFY(!form->submit(u"ani@toko.test"_s, u"   "_s, u"4"_s, {}));
        QCOMPARE(world.bodiesTo(createPath).size(), 0);
    }

    // A refused add shows the server's text (one of them worded by the form), a retry goes
    // through; the body carries the trimmed name and every group id.
    void addFailsThenSucceeds() {
        AgentWorld world;
        auto form = agentForm(world);
        form->open({});
        QList<AddAgentState> states;
        connect(form.get(), &CubitBase::stateChanged, this, [&] { states.append(form->state()); });
        QSignalSpy effects(form.get(), &CubitBase::effect);
        world.backend().injectFault(
            "POST", createPath,
            FakeFault::withStatus(400, R"({"status":400,"message":"email already exists"})")
                .limitedTo(1));
        QVERIFY(form->submit(u" baru@toko.test "_s, u"  Agen Baru "_s, u"3"_s, {}));
        QTRY_VERIFY(form->state().failed());
        QCOMPARE(form->state().message, u"Email sudah terdaftar"_s);
        QVERIFY(form->submit(u"baru@toko.test"_s, u"Agen Baru"_s, u"3"_s, QVariantList{1, 2}));
        QTRY_COMPARE(effects.size(), 3);
        QCOMPARE(kindsOf(states), u"loading,failed,loading,done"_s);
        QCOMPARE(world.bodiesTo(createPath).last(),
                 (QJsonObject{{u"email"_s, u"baru@toko.test"_s},
                              {u"name"_s, u"Agen Baru"_s},
                              {u"role_id"_s, 3},
                              {u"group_id"_s, QJsonArray{1, 2}}}));
        const auto saved = effects.last().first().value<Effect>();
        QCOMPARE(saved.target, u"saved"_s);
        QCOMPARE(saved.payload.toMap().value(u"ownAccount"_s).toBool(), false);
        QVERIFY(world.backend().world().userByEmail(u"baru@toko.test"_s));
    }

    // An add whose answer was lost is shown as unknown. Saving the same e-mail again looks for
    // the agent first: one the server stored counts as added without a second post; one it
    // never stored is added then.
    void addWithALostAnswer_data() {
        QTest::addColumn<bool>("storedBeforeTheDrop");
        QTest::addColumn<int>("posts");
        QTest::newRow("stored") << true << 1;
        QTest::newRow("not stored") << false << 2;
    }
    void addWithALostAnswer() {
        QFETCH(bool, storedBeforeTheDrop);
        QFETCH(int, posts);
        AgentWorld world;
        auto form = agentForm(world);
        form->open({});
        QSignalSpy effects(form.get(), &CubitBase::effect);
        world.backend().injectFault(
            "POST", createPath,
            (storedBeforeTheDrop ? FakeFault::handledThenDropped() : FakeFault::dropped())
                .limitedTo(1));
        QVERIFY(form->submit(u"hilang@toko.test"_s, u"Agen Hilang"_s, u"4"_s, {}));
        QTRY_VERIFY(form->state().failed());
        QVERIFY(form->state().outcomeUnknown);
        QCOMPARE(form->state().message, qtTrId("error_outcome_unknown"));
        QCOMPARE(effects.size(), 1);
        QCOMPARE(effects.first().first().value<Effect>().kind, Effect::ToastInfo);

        QVERIFY(form->submit(u"Hilang@toko.test"_s, u"Agen Hilang"_s, u"4"_s, {}));
        QTRY_COMPARE(effects.size(), 3);
        QCOMPARE(effects.last().first().value<Effect>().target, u"saved"_s);
        QVERIFY(!form->state().failed() && !form->state().outcomeUnknown);
        QCOMPARE(int(world.bodiesTo(createPath).size()), posts);
        QVERIFY(world.backend().world().userByEmail(u"hilang@toko.test"_s));
    }

    // An edit names the agent by the e-mail it opened with, sends no user id and an empty
    // group list when every group was taken away; a failed edit has its fixed text.
    void editSendsTheLoadedEmail() {
        AgentWorld world;
        auto form = agentForm(world);
        form->open(agentRow(104, u"rina.marlina@toko-contoh.test"_s, 4, {1, 4}));
        QCOMPARE(form->state().groupIds, (QList<qint64>{1, 4}));
        QVERIFY(form->submit(u"lain@toko.test"_s, u"Rina M"_s, u"3"_s, {}));
        QTRY_VERIFY(!form->state().saving());
        QVERIFY(!form->state().failed());
        QCOMPARE(world.bodiesTo(updatePath).last(),
                 (QJsonObject{{u"email"_s, u"rina.marlina@toko-contoh.test"_s},
                              {u"name"_s, u"Rina M"_s},
                              {u"role_id"_s, 3},
                              {u"group_id"_s, QJsonArray{}}}));

        world.backend().injectFault(
            "PUT", updatePath,
            FakeFault::withStatus(400, R"({"status":400,"message":"Role tidak valid"})")
                .limitedTo(1));
        QVERIFY(form->submit({}, u"Rina M"_s, u"4"_s, {}));
        QTRY_VERIFY(form->state().failed());
        QCOMPARE(form->state().message, u"Failed edit the agent"_s);
    }

    // A locked role is sent as it was preset, whatever the picker says; an editor who edits
    // himself is told so, to verify himself again.
    void ownAccountWithLockedRole() {
        AgentWorld world;
        world.signedInAs(101, 3);
        auto form = agentForm(world);
        QSignalSpy effects(form.get(), &CubitBase::effect);
        form->open(agentRow(101, seedEmail(), 3));
        QVERIFY(form->submit({}, u"Dewi"_s, u"4"_s, {}));
        QTRY_COMPARE(effects.size(), 2);
        QCOMPARE(world.bodiesTo(updatePath).last().value(u"role_id"_s).toInteger(), 3);
        QVERIFY(
            effects.last().first().value<Effect>().payload.toMap().value(u"ownAccount"_s).toBool());
    }

    // An Agent cannot save, and a role that is not offered is refused: nothing is sent.
    void refusedSaves() {
        AgentWorld world;
        auto form = agentForm(world);
        form->open({});
        QVERIFY(!form->submit(u"x@toko.test"_s, u"Ani"_s, u"1"_s, {}));
        QVERIFY(!form->submit(u"x@toko.test"_s, u"Ani"_s, u"2"_s, {}));
        world.signedInAs(101, 4);
        QSignalSpy effects(form.get(), &CubitBase::effect);
        QVERIFY(!form->submit(u"x@toko.test"_s, u"Ani"_s, u"4"_s, {}));
        QCOMPARE(effects.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(world.bodiesTo(createPath).size(), 0);
    }
};

PELNARI_TEST(AddAgentStateTest)
#include "test_add_agent_state.moc"

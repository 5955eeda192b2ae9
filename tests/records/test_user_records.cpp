/*
 * Checks users, logins, groups and the request bodies around them. A login reply is read into a
 * LoginEntity that holds the user, who in turn holds groups with their stores, so one round trip
 * covers the nested readers and writers. The other tests take entries from list fixtures, change
 * one field and expect either a JsonTypeError or a copy that differs only there. The body tests
 * focus on which keys appear, since some are sent as null and others are left out.
 */
#include "core/exceptions/json_type_error.h"
#include "feature/domain/entities/group/group_entity.h"
#include "feature/domain/entities/group/group_param.h"
#include "feature/domain/entities/user/agent_param.h"
#include "feature/domain/entities/user/agent_popup_param.h"
#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/entities/user/set_password_param.h"
#include "feature/domain/entities/user/update_profile_param.h"
#include "feature/domain/entities/user/user_entity.h"
#include "feature/presentation/widgets/texts/record_texts.h"
#include "l10n/app_localizations.h"
#include "support/json_fixtures.h"
#include "support/test_registry.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class UserRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void signedInUserRoundTrips() {
        const QJsonObject body = fixtures::body("login_reply.json");
        const LoginEntity login = LoginEntity::fromJson(body);
        QCOMPARE(login.token, u"access-token-value"_s);
        QCOMPARE(login.refreshToken, u"refresh-token-value"_s);
        QCOMPARE(login.message, u"Login berhasil"_s);
        // This reference points into login, which therefore has to outlive it. The dereference
        // also needs a reply that carries a user.
        const UserEntity& user = *login.data;
        QCOMPARE(user.usersGroups.size(), 1);
        QCOMPARE(user.usersGroups[0].groupStores->at(0).storeId, 501);
        QCOMPARE(user.groups->size(), 1);
        QCOMPARE(user.tenantId, u"tenant-7f3a"_s);

        // The fixture carries every key, so the cached text is exactly the reply's user.
        QCOMPARE(user.toJson(), body.value("data"_L1).toObject());
        QCOMPARE(UserEntity::fromJson(fixtures::throughText(user.toJson())), user);
        QCOMPARE(LoginEntity::fromJson(fixtures::throughText(login.toJson())), login);
    }

    void absentListsAndSelection() {
        const auto agents = UserEntity::toList(fixtures::data("agent_list.json"));
        QCOMPARE(agents.size(), 2);
        const UserEntity& budi = agents[0];
        // The reader cuts the fraction off and does not round, as 8 would fail here.
        QCOMPARE(budi.userId, 7); // 7.9 keeps its integer part
        QVERIFY(budi.usersGroups.isEmpty());
        QVERIFY(!budi.groups);
        QVERIFY(!budi.isSelected);
        QCOMPARE(budi.isActive, false);

        // Two absent lists are treated differently. Missing users_groups becomes an empty list and
        // is written as [], while missing groups stays unset and is written as null. Reading the
        // written form must keep that difference.
        const QJsonObject written = budi.toJson();
        QCOMPARE(written.size(), 14);
        QCOMPARE(written.value("users_groups"_L1), QJsonValue(QJsonArray()));
        QCOMPARE(written.value("groups"_L1), QJsonValue(QJsonValue::Null));
        QCOMPARE(written.value("isSelected"_L1), QJsonValue(false));
        const UserEntity back = UserEntity::fromJson(fixtures::throughText(written));
        QCOMPARE(back, budi);
        QVERIFY(back.usersGroups.isEmpty());
        QVERIFY(!back.groups);

        QVERIFY(agents[1].usersGroups.isEmpty()); // null reads like absent
        // The selection mark is read from the JSON when present and is false otherwise, as for the
        // first agent.
        QVERIFY(agents[1].isSelected);
    }

    void requiredUserFields_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("user_id") << u"user_id"_s;
        QTest::newRow("email") << u"email"_s;
        QTest::newRow("name") << u"name"_s;
        QTest::newRow("role_id") << u"role_id"_s;
    }
    void requiredUserFields() {
        QFETCH(QString, key);
        // The second agent reads without error in the list test above, so a failure here comes
        // from the one key that is changed.
        QJsonObject user = fixtures::data("agent_list.json")[1].toObject();
        // A required field must be refused both as null and as a missing key, so the key is first
        // set to null and then removed.
        user.insert(key, QJsonValue::Null);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, UserEntity::fromJson(user));
        user.remove(key);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, UserEntity::fromJson(user));
    }

    // The token is still in the body, yet the read has to fail: a login reply without its message
    // is not accepted as a partial record.
    void loginNeedsMessageEvenWithToken() {
        QJsonObject body = fixtures::body("login_reply.json");
        body.remove("message"_L1);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, LoginEntity::fromJson(body));
    }

    void badGroupInsideUserFailsTheRead() {
        QJsonObject user = fixtures::data("agent_list.json")[1].toObject();
        // The bad element sits one level down, where a number stands in place of a group. The
        // error must reach the caller of UserEntity instead of the element being dropped.
        user.insert("users_groups"_L1, QJsonArray{1});
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, UserEntity::fromJson(user));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, UserEntity::toList(QJsonValue(u"x"_s)));
        QVERIFY(UserEntity::toList(QJsonValue()).isEmpty());
    }

    void userCopyChangesOnlyItsFields() {
        // The user is copied into a value because the LoginEntity is a temporary that ends with
        // this statement; a reference to its data would dangle.
        const UserEntity user = *LoginEntity::fromJson(fixtures::body("login_reply.json")).data;
        // The changes hold a new name and two flags: one marks the user as selected and the other
        // clears the picture. Clearing needs a flag of its own because an unset field means
        // "keep", as the empty change set below shows.
        const UserEntity copy = user.copyWith({u"Sari W."_s, true, true});
        UserEntity expected = user;
        expected.name = u"Sari W."_s;
        expected.isSelected = true;
        expected.picture = std::nullopt;
        QCOMPARE(copy, expected);
        QCOMPARE(user.copyWith({}), user);
    }

    // Role 2 has no label and gives an empty text, just like the unknown role 5. Role 4 depends on
    // the language: "Agent" in English, "Agen" in Indonesian.
    void roleNames_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("roleId");
        QTest::addColumn<QString>("label");
        QTest::newRow("super admin") << u"en"_s << qint64(1) << u"Super Admin"_s;
        QTest::newRow("account admin has none") << u"en"_s << qint64(2) << u""_s;
        QTest::newRow("admin") << u"id"_s << qint64(3) << u"Admin"_s;
        QTest::newRow("agent en") << u"en"_s << qint64(4) << u"Agent"_s;
        QTest::newRow("agent id") << u"id"_s << qint64(4) << u"Agen"_s;
        QTest::newRow("unknown") << u"id"_s << qint64(5) << u""_s;
    }
    void roleNames() {
        QFETCH(QString, language);
        QFETCH(qint64, roleId);
        QFETCH(QString, label);
        const auto l10n = AppLocalizations::lookup(language);
        UserEntity user;
        user.roleId = roleId;
        QCOMPARE(record_texts::roleName(user, *l10n), label);
    }

    // Group 1 carries a selection mark on the wire and group 0 does not, so the first reads as
    // unselected. copyWith(true) must then change that mark alone.
    void groupsReadAndCopy() {
        const QJsonArray data = fixtures::data("group_list.json");
        const auto groups = GroupEntity::toList(data);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].groupStores->size(), 1);
        QVERIFY(!groups[0].isSelected);
        QVERIFY(groups[1].isSelected);
        QCOMPARE(GroupEntity::fromJson(groups[0].toJson()), groups[0]);

        GroupEntity expected = groups[0];
        expected.isSelected = true;
        QCOMPARE(groups[0].copyWith(true), expected);

        // The complete second group was read above, so the missing name is the only cause of the
        // error. One without a name is refused, not given an empty one.
        QJsonObject noName = data[1].toObject();
        noName.remove("group_name"_L1);
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, GroupEntity::fromJson(noName));
    }

    void optionalMarksAddKeysOnlyWhenTrue() {
        // is_onboard is added only when the flag is true; false and unset both leave the key out.
        // An unset picture behaves differently and is sent as null, so the body has two keys
        // without the mark.
        UpdateProfileParam profile{u"Sari"_s, std::nullopt, false};
        QCOMPARE(profile.toJSON(),
                 QJsonObject({{"name"_L1, u"Sari"_s}, {"picture"_L1, QJsonValue::Null}}));
        profile.isOnboard = true;
        QCOMPARE(profile.toJSON().value("is_onboard"_L1), QJsonValue(true));
        profile.isOnboard = std::nullopt;
        QCOMPARE(profile.toJSON().size(), 2);

        // The new password is sent with its confirmation, and is_new joins them as a third key
        // only when true.
        SetPasswordParam reset{u"Rahasia1!"_s, u"Rahasia1!"_s, u"key-123"_s, false};
        QCOMPARE(reset.toJSON().keys(), QStringList({"confirm_password", "new_password"}));
        reset.isNew = true;
        QCOMPARE(reset.toJSON().size(), 3);
        QCOMPARE(reset.toJSON().value("is_new"_L1), QJsonValue(true));
        // The link's key never goes into the body.
        QVERIFY(!QJsonDocument(reset.toJSON()).toJson().contains("key-123"));
    }

    void agentAndGroupBodies() {
        // The group and role filters are text in this query, and blank ones are sent as empty
        // strings instead of being dropped. The popup parameter below sends its groups as an array
        // of numbers.
        const AgentParam query{2, 25, u""_s, u"3"_s, u""_s};
        QCOMPARE(query.toJson(), QJsonObject({{"page"_L1, 2},
                                              {"pageSize"_L1, 25},
                                              {"search"_L1, u""_s},
                                              {"group_id"_L1, u"3"_s},
                                              {"role_id"_L1, u""_s}}));
        const AgentPopupParam agent{u"a@example.id"_s, u"Ayu"_s, 4, {3, 5}};
        QCOMPARE(agent.toJson().value("group_id"_L1), QJsonValue(QJsonArray{3, 5}));

        // The create body has the same four keys whether or not a group id is set, so an edited
        // group can use it without the id slipping in. The full form does write group_id: 3 for
        // the edited group and null for the new one.
        const GroupParam created{std::nullopt, u"Tim Baru"_s, u""_s, {8}, {501, 502}};
        GroupParam edited = created;
        edited.groupId = 3;
        QCOMPARE(created.toCreateItemJson().keys(), edited.toCreateItemJson().keys());
        QCOMPARE(created.toCreateItemJson().keys(),
                 QStringList({"agent_id", "description", "group_name", "store_id"}));
        QCOMPARE(edited.toJson().value("group_id"_L1).toInteger(), 3);
        QVERIFY(created.toJson().value("group_id"_L1).isNull());
    }

    void loginHistoryRoundTrip() {
        const LoginHistoryEntity history{u"sari@example.id"_s};
        QCOMPARE(LoginHistoryEntity::fromJson(fixtures::throughText(history.toJson())), history);
        // An empty object is accepted, and the email stays unset instead of becoming an empty
        // text.
        QCOMPARE(LoginHistoryEntity::fromJson({}).email, std::nullopt);
    }
};

PELNARI_TEST(UserRecordsTest)
#include "test_user_records.moc"

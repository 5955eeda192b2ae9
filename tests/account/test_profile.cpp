/*
 * Tests the profile form from the cubit's requests up to the desktop and phone pages. ProfileWorld
 * signs in a user whose picture the fake backend serves, with the same picture in the backend and
 * in the local store. A save uploads a picked picture first and then sends the update with the
 * address it got back, so the tests check both request lists and their counts. The page tests go
 * on to check that the new name reaches the signed-in user. Each world sets the shared
 * storedPicture anew, so it belongs to the latest one.
 */
#include "account_tree.h"
#include "home_world.h"

#include "core/constants/route_names.h"
#include "cubits/edit_profile/edit_profile_cubit.h"
#include "cubits/menu_user/menu_user_cubit.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "injection/service_locator.h"
#include "support/posted_events.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString updatePath = u"user/profile/update"_s;
const QString uploadPath = u"storage/upload"_s;
// Filled in by ProfileWorld, as the address contains the fake backend's base URL and is known only
// once that exists.
QString storedPicture;

// The seed user with a picture the fake backend serves, signed in.
struct ProfileWorld : HomeWorld {
    // The base is built first with the name alone; the picture needs the backend's address, so it
    // is added afterwards to the backend's record and to the stored user.
    explicit ProfileWorld(const QString& name = u"Dewi Lestari"_s)
        : HomeWorld(withName(name)) {
        storedPicture = backend.baseUrl().toString() + u"files/avatars/dewi.png"_s;
        UserEntity user = withName(name);
        user.picture = storedPicture;
        backend.world().userByEmail(seedEmail())->insert(u"picture"_s, storedPicture);
        // Waits for the write to finish, so that pages loaded by the test find the user with the
        // picture.
        awaitTask(local().setUser(
            QString::fromUtf8(QJsonDocument(user.toJson()).toJson(QJsonDocument::Compact))));
    }
    // Static, because the constructor calls it for the base's argument, before the object exists.
    static UserEntity withName(const QString& name) {
        UserEntity user = HomeWorld::seedUser();
        user.name = name;
        return user;
    }
};

// A small picture in the given format, under a name that may say otherwise.
QString writePicture(const QTemporaryDir& dir, const QString& name, const char* format) {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(0xE47425));
    const QString path = dir.filePath(name);
    // An explicit format overrides the one the file name suggests, so foto.png can hold JPEG
    // bytes.
    image.save(path, format);
    return path;
}

} // namespace

class ProfileTest : public QObject {
    Q_OBJECT

private slots:
    // What Save sends: the kept picture without a new one, null after Delete, the uploaded
    // address after a pick (sent with the type its bytes show), and no update after a failed
    // upload.
    void saveSequences_data() {
        QTest::addColumn<bool>("pick");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("uploadFails");
        QTest::addColumn<QJsonValue>("picture");
        // The text is only a marker: a string here means a comparison with storedPicture, which
        // has no value yet when the rows are made.
        QTest::newRow("no new picture") << false << false << false << QJsonValue(u"stored"_s);
        // Null is the value expected in the body, since the key must be sent to clear the picture.
        QTest::newRow("picture deleted") << false << true << false << QJsonValue(QJsonValue::Null);
        // The empty value is not read in rows with a pick: the test checks the start of the
        // address, or ends early when the upload fails.
        QTest::newRow("picked after delete") << true << true << false << QJsonValue();
        QTest::newRow("upload refused") << true << false << true << QJsonValue();
    }
    void saveSequences() {
        QFETCH(bool, pick);
        QFETCH(bool, removed);
        QFETCH(bool, uploadFails);
        QFETCH(QJsonValue, picture);
        ProfileWorld world;
        if (uploadFails)
            world.backend.injectFault(
                uploadPath,
                FakeFault::withStatus(400, R"({"status":400,"message":"Berkas terlalu besar"})"));
        // Must live until the save is over, because the directory and the picture in it are
        // deleted with this object.
        QTemporaryDir dir;
        // JPEG bytes under a .png name.
        const QString file = pick ? writePicture(dir, u"foto.png"_s, "JPG") : QString();
        EditProfileCubit holder;
        QList<EditProfileState::Status> statuses;
        connect(&holder, &CubitBase::stateChanged, this,
                [&] { statuses.append(holder.state().status); });

        holder.save(u"Dewi Lestari "_s, file, removed, false);
        // Two changes make a full save: loading, then the outcome.
        QTRY_COMPARE(statuses.size(), 2);
        QCOMPARE(statuses.first(), EditProfileState::Status::loading);

        const QList<RecordedRequest> uploads = world.backend.requestsTo(uploadPath);
        QCOMPARE(uploads.size(), pick ? 1 : 0);
        if (pick)
            QVERIFY(uploads[0].body.contains("Content-Type: image/jpeg"));
        const QList<RecordedRequest> updates = world.backend.requestsTo(updatePath);
        // After a refused upload the backend's text is shown and no update follows, so the checks
        // on the update's body do not apply.
        if (uploadFails) {
            QCOMPARE(holder.state().status, EditProfileState::Status::failed);
            QCOMPARE(holder.state().message, u"Berkas terlalu besar"_s);
            QCOMPARE(updates.size(), 0);
            return;
        }
        QCOMPARE(holder.state().status, EditProfileState::Status::success);
        QCOMPARE(updates.size(), 1);
        const QJsonObject body = updates[0].bodyJson().object();
        // The blank at the end was passed to save and arrives unchanged: the name is not trimmed.
        QCOMPARE(body.value(u"name"_s).toString(), u"Dewi Lestari "_s);
        QVERIFY(!body.contains(u"is_onboard"_s));
        // The key must be present even for a deleted picture, where its value is null.
        QVERIFY(body.contains(u"picture"_s));
        // The upload's address as the backend gave it.
        if (pick)
            QVERIFY(
                body.value(u"picture"_s).toString().startsWith(world.backend.baseUrl().toString()));
        else if (picture.isString())
            QCOMPARE(body.value(u"picture"_s).toString(), storedPicture);
        else
            QCOMPARE(body.value(u"picture"_s), picture);
    }

    // Names Save refuses before any request: blanks silently, over 30 characters with a toast.
    void refusedNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        // An empty toast column means that the refusal shows no text.
        QTest::newRow("blanks") << u"   "_s << QString();
        QTest::newRow("31 characters")
            << QString(31, u'a') << u"Nama terlalu panjang, maksimal 30 karakter"_s;
    }
    void refusedNames() {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        HomeWorld world;
        AccountTree tree = AccountTree::home();
        // The marker makes a silent refusal visible: for blanks it must still be there after the
        // save.
        CustomToast::instance().showInfo(u"-"_s);
        EditProfileCubit holder;
        connect(&holder, &CubitBase::effect, this,
                [](const Effect& effect) { CustomToast::instance().showEffect(effect); });
        holder.save(name, QString(), false, false);
        // Read directly after the call and again once posted events are delivered, so a loading
        // state that starts late is caught too.
        QCOMPARE(holder.state().status, EditProfileState::Status::initial);
        QCOMPARE(CustomToast::instance().message(), toast.isEmpty() ? u"-"_s : toast);
        // A save shows its loading at once; none began.
        QVERIFY(postedEventsDelivered());
        QCOMPARE(holder.state().status, EditProfileState::Status::initial);
        QCOMPARE(world.backend.requestsTo(updatePath).size(), 0);
    }

    // A stored name over the limit, saved unchanged from the desktop form, is refused too.
    void storedLongNameOnTheForm() {
        // With 31 characters the stored name is one over the limit before the user touches the
        // form.
        ProfileWorld world(QString(31, u'b'));
        AccountTree tree = AccountTree::home();
        tree.find<MenuUserCubit>("menuUserHolder")->selectMenu(MenuUserCubit::EditProfile);
        QTRY_VERIFY(tree.shownItem(u"editProfileSave"_s));
        QVERIFY(tree.click("editProfileSave"));
        QTRY_COMPARE(CustomToast::instance().message(),
                     u"Nama terlalu panjang, maksimal 30 karakter"_s);
        QCOMPARE(world.backend.requestsTo(updatePath).size(), 0);
    }

    // The desktop profile form as a user edits it: a new name and a new photo, saved with a
    // toast, and the frame re-reads the user so the header shows them.
    void editNameAndPictureInTheProfileMenu() {
        ProfileWorld world;
        AccountTree tree = AccountTree::home();
        tree.find<MenuUserCubit>("menuUserHolder")->selectMenu(MenuUserCubit::EditProfile);
        QTRY_VERIFY(tree.shown("editProfileScreen"));
        QCOMPARE(textOf(tree, "editProfileName"), u"Dewi Lestari"_s);
        QCOMPARE(textOf(tree, "editProfileEmail"), seedEmail());

        // Typing nothing focuses the field and puts the cursor at its end. Seven Backspaces then
        // remove Lestari and leave "Dewi " with its blank, so typing Kartika gives Dewi Kartika.
        QVERIFY(tree.type("editProfileName", QString()));
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(tree.window(), Qt::Key_Backspace);
        QVERIFY(tree.type("editProfileName", u"Kartika"_s));
        QTemporaryDir dir;
        // Raises the picker's finished signal with a path, in place of a choice in a file dialog.
        QMetaObject::invokeMethod(tree.find("profilePhotoPicker"), "finished",
                                  Q_ARG(QString, writePicture(dir, u"baru.png"_s, "PNG")));
        QTRY_VERIFY(tree.shownItem(u"profilePhoto"_s));
        tree.screenshots(u"account_edit_profile"_s);

        // Loading the frame may already have sent such requests, so only a rise above this count
        // shows that the user is read again after the save.
        const qsizetype verifies = world.backend.requestsTo(u"auth/verify"_s).size();
        QVERIFY(tree.click("editProfileSave"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Profil berhasil diperbaharui"_s);
        const QList<RecordedRequest> updates = world.backend.requestsTo(updatePath);
        QCOMPARE(updates.size(), 1);
        const QJsonObject body = updates[0].bodyJson().object();
        QCOMPARE(body.value(u"name"_s).toString(), u"Dewi Kartika"_s);
        // A new address together with the single upload shows that the picked photo replaced the
        // stored one.
        QVERIFY(body.value(u"picture"_s).toString() != storedPicture);
        QCOMPARE(world.backend.requestsTo(uploadPath).size(), 1);
        QTRY_VERIFY(world.backend.requestsTo(u"auth/verify"_s).size() > verifies);
        QTRY_COMPARE(di().get<AccountHelper>().user()->name, u"Dewi Kartika"_s);
        // The user read back must carry the same picture address that the update sent.
        QCOMPARE(di().get<AccountHelper>().user()->picture, body.value(u"picture"_s).toString());
    }

    // The phone drawer's "Edit Profil" opens the form as a page; a save closes it, and the
    // drawer shows the new name with "Perubahan disimpan".
    void phoneDrawerSavesTheProfile() {
        ProfileWorld world;
        AccountTree tree = AccountTree::page(route_names::homePage(), {}, 390, 780);
        QTRY_VERIFY(tree.shown("homeMobileScreen"));
        QVERIFY(tree.click("homeAppBarMenu"));
        // Clicked once it has fully opened, not while it slides in.
        QTRY_VERIFY(tree.find("mobileDrawer")->property("opened").toBool());
        QVERIFY(tree.click("drawerEditProfile"));
        QTRY_VERIFY(tree.shown("editProfileMobileScreen"));
        // Typing goes after the stored name, so the leading blank gives Dewi Lestari Putri.
        QVERIFY(tree.type("editProfileName", u" Putri"_s));
        QVERIFY(tree.click("editProfileSave"));
        // The page closes by itself after the save, without a click on the back arrow.
        QTRY_VERIFY(!tree.shown("editProfileMobileScreen"));
        QTRY_COMPARE(CustomToast::instance().message(), u"Perubahan disimpan"_s);
        QTRY_COMPARE(di().get<AccountHelper>().user()->name, u"Dewi Lestari Putri"_s);
        // The drawer is opened again to read the name that it shows now.
        QVERIFY(tree.click("homeAppBarMenu"));
        QTRY_COMPARE(tree.text(u"drawerName"_s), u"Dewi Lestari Putri"_s);
    }

    // Opens the two form pages by their own address, not through the drawer, and takes their
    // pictures at phone size.
    void phoneScreenshots() {
        ProfileWorld world;
        AccountTree tree = AccountTree::page(
            u"qrc:/qt/qml/Pelnari/SubMenu/account/EditProfilePage.qml"_s, {}, 390, 780);
        QTRY_VERIFY(tree.shown("editProfileMobileScreen"));
        tree.screenshots(u"account_edit_profile_phone"_s);
        AccountTree password = AccountTree::page(
            u"qrc:/qt/qml/Pelnari/SubMenu/account/ChangePasswordPage.qml"_s, {}, 390, 780);
        QTRY_VERIFY(password.shown("changePasswordMobileScreen"));
        // This password has no capital and no confirmation, so the picture shows passed and failed
        // rows side by side.
        QVERIFY(password.type("newPasswordInput", u"batik-12"_s));
        password.screenshots(u"account_change_password_phone"_s);
    }

private:
    // A missing field gives a text of its own, so the comparison fails with a readable message
    // instead of using a null item.
    static QString textOf(const AccountTree& tree, const char* field) {
        QQuickItem* found = tree.shownItem(QLatin1String(field));
        return found ? found->property("text").toString() : QStringLiteral("<missing>");
    }
};

PELNARI_TEST(ProfileTest)

#include "test_profile.moc"

#include "core/configs/qml/app_theme.h"
#include "core/utils/typed_text_filter.h"
#include "cubits/tag/tag_cubit.h"
#include "cubits/tags/tag_rows.h"
#include "cubits/tags/tags_cubit.h"
#include "feature/domain/account/account_helper.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "injection/service_locator.h"
#include "list_page.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Seeded: 90002 bears tag 2 with group 5 and agent 107; tags 1 to 12, 4 to 12 custom.
constexpr qint64 taggedBuyer = 90002;

struct TagsPage : ListPage {
    explicit TagsPage(std::optional<UserEntity> user = std::nullopt)
        : ListPage(user) {
        waitForConfirmedUser(user ? user->roleId : 1);
    }

    // -1 while the list does not hold the conversation (a reload can take it out a moment).
    std::optional<qint64> tagOf(qint64 buyerId) const {
        if (rowOf(buyerId) < 0)
            return -1;
        const ConversationEntity& row = buyers->rows().items().at(rowOf(buyerId));
        return row.tagBuyer ? row.tagBuyer->tagId : std::nullopt;
    }
    QList<QJsonObject> bodiesTo(const QString& path) const { return postBodiesTo(path); }
    QObject* dialog(const char* name) const {
        QObject* found = tree.find(QString::fromLatin1(name));
        return found && found->property("opened").toBool() ? found : nullptr;
    }
    // Gone, or hidden once its closing ended.
    bool closed(const char* name) const {
        QObject* found = tree.find(QString::fromLatin1(name));
        return !found || !found->property("visible").toBool();
    }
    // The conversation's menu, then its tag entry: the tag list opens with its first page.
    bool openTags(qint64 buyerId) const {
        QObject* menu = openRowMenu(buyerId);
        if (!menu)
            return false;
        QQuickItem* entry = menu->findChild<QQuickItem*>(u"actionTag"_s);
        if (!entry || !tree.clickAt(entry))
            return false;
        // The dialog is made on first use and its list comes over HTTP: slow on a busy machine.
        // The rows are drawn after the list holds them.
        return QTest::qWaitFor(
            [&] { return dialog("tagsDialog") && tagCount() == 12 && rowItem(0); }, 30000);
    }
    // The list's add button: the form opens, and the list has closed before typing starts.
    bool openNewTagForm() const {
        return tree.click(u"tagsAddButton"_s) &&
               QTest::qWaitFor([&] { return dialog("tagFormDialog") && closed("tagsDialog"); },
                               appearLimitMs);
    }
    int tagCount() const {
        QObject* list = tree.find(u"tagsList"_s);
        return list ? list->property("count").toInt() : -1;
    }
    QString formTitle() const {
        QObject* header = tree.find(u"tagFormHeader"_s);
        return header ? header->property("title").toString() : QString();
    }
    QQuickItem* rowItem(int index) const { return tree.item(u"tagItem%1"_s.arg(index)); }
    bool rowShows(int index, const char* part) const {
        QQuickItem* row = rowItem(index);
        QQuickItem* found = row ? row->findChild<QQuickItem*>(QString::fromLatin1(part)) : nullptr;
        return found && QmlTree::shownUp(found);
    }
    // Clicks into a form field and types there.
    bool typeInto(const char* field, const QString& text) const {
        QQuickItem* input =
            tree.item(QString::fromLatin1(field))->findChild<QQuickItem*>(u"fieldText"_s);
        if (!input || !tree.clickAt(input) ||
            !QTest::qWaitFor([&] { return input->hasActiveFocus(); }, appearLimitMs))
            return false;
        for (const QChar character : text) {
            QTest::keyClick(tree.window(), character.toLatin1());
            QCoreApplication::processEvents();
        }
        return true;
    }
    // Clicks into a form field and pastes there.
    bool pasteInto(const char* field, const QString& text) const {
        QQuickItem* input =
            tree.item(QString::fromLatin1(field))->findChild<QQuickItem*>(u"fieldText"_s);
        if (!input || !tree.clickAt(input) ||
            !QTest::qWaitFor([&] { return input->hasActiveFocus(); }, appearLimitMs))
            return false;
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(tree.window(), QKeySequence::Paste);
        return true;
    }
    QString fieldText(const char* field) const {
        QQuickItem* item = tree.item(QString::fromLatin1(field));
        return item ? item->property("text").toString() : QString();
    }
    QString fieldError(const char* field) const {
        QQuickItem* item = tree.item(QString::fromLatin1(field));
        return item ? item->property("errorMessage").toString() : QString();
    }
    bool formHasColour() const {
        QQuickItem* button = tree.item(u"pickColorButton"_s);
        return button && button->property("hasColour").toBool();
    }
    bool closeForm() const {
        return tree.clickAt(
            tree.item(u"tagFormHeader"_s)->findChild<QQuickItem*>(u"dialogHeaderClose"_s));
    }
};

UserEntity tagsAgent() {
    UserEntity user = HomeWorld::seedUser();
    user.roleId = 4;
    return user;
}

} // namespace

// The tag list of a conversation and the tag form, from a row's menu against the fake backend.
class TagsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        CustomToast::instance().dismiss();
        Confirmation::instance().cancel();
        AppTheme::instance().setDark(false);
    }

    // A pasted code is cut to its first four characters, put in capitals, then keeps only
    // letters, digits and "_", so it can end up shorter than four.
    void tagCode_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::newRow("pasted with a hyphen") << u"ab-cdef"_s << u"ABC"_s;
        QTest::newRow("space and digits") << u"a 1b"_s << u"A1B"_s;
        QTest::newRow("underscore kept") << u"x_yz"_s << u"X_YZ"_s;
        QTest::newRow("a capital that grows stays within four") << u"abß"_s << u"ABSS"_s;
        QTest::newRow("growing past four is cut") << u"abcß"_s << u"ABCS"_s;
    }
    void tagCode() {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QCOMPARE(typed_text::filtered({}, typed, typed.size(), typed_text::Rule::code, 4,
                                      typed_text::Count::units, typed_text::Order::limitFirst)
                     .text,
                 code);
    }

    // The form's code field: keys typed one by one fill it up to four; a paste is cut first.
    void tagCodeFieldTypedAndPasted_data() {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("code");
        QTest::newRow("typed") << false << u"ABCD"_s;
        QTest::newRow("pasted") << true << u"ABC"_s;
    }
    void tagCodeFieldTypedAndPasted() {
        QFETCH(bool, pasted);
        QFETCH(QString, code);
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        QVERIFY(page.openNewTagForm());
        if (pasted)
            QVERIFY(page.pasteInto("tagCodeField", u"ab-cdef"_s));
        else
            QVERIFY(page.typeInto("tagCodeField", u"ab-cdef"_s));
        QTRY_COMPARE(page.fieldText("tagCodeField"), code);
    }

    // Colours go out as six upper-case digits, whatever form they came in.
    void colourText_data() {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << u"#43a047"_s << u"43A047"_s;
        QTest::newRow("leading zeros") << u"#00000f"_s << u"00000F"_s;
    }
    void colourText() {
        QFETCH(QString, colour);
        QFETCH(QString, text);
        QCOMPARE(tag_rows::colourText(QColor(colour)), text);
    }

    // The seeded priority tags are named for the level their fixed chip shows.
    void seededPriorityTags_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 0 << u"HIGH"_s << u"Prioritas Tinggi"_s;
        QTest::newRow("2") << 1 << u"MED"_s << u"Prioritas Sedang"_s;
        QTest::newRow("3") << 2 << u"LOW"_s << u"Prioritas Rendah"_s;
    }
    void seededPriorityTags() {
        QFETCH(int, row);
        QFETCH(QString, chip);
        QFETCH(QString, name);
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        WAIT_FOUND(page.rowItem(row));
        QCOMPARE(page.rowItem(row)->findChild<QObject*>(u"tagChip"_s)->property("text"), chip);
        QCOMPARE(page.rowItem(row)->findChild<QObject*>(u"tagName"_s)->property("text"), name);
    }

    // Choosing a tag from a row's menu saves it for that conversation and the row shows it.
    void chooseTagFromRowMenu() {
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        QCOMPARE(page.dialog("tagsDialog")->property("currentTagId").toLongLong(), 2);
        WAIT_FOUND(page.rowItem(4));
        QCOMPARE(page.rowItem(1)->findChild<QQuickItem*>(u"tagRadio"_s)->property("on"), true);
        // Priority tags show their fixed chips.
        QCOMPARE(page.rowItem(0)->findChild<QObject*>(u"tagChip"_s)->property("text"), u"HIGH"_s);
        page.tree.screenshot(u"tags_views_tags_dialog.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"tags_views_tags_dialog_dark.png"_s);
        AppTheme::instance().setDark(false);

        QVERIFY(page.tree.clickAt(page.rowItem(4)));
        const QString path = u"buyer/%1/set-tag"_s.arg(taggedBuyer);
        QTRY_COMPARE(page.bodiesTo(path).size(), 1);
        QCOMPARE(page.bodiesTo(path).last(),
                 (QJsonObject{{u"tag"_s, 5}, {u"group_id"_s, 5}, {u"agent_id"_s, 107}}));
        QTRY_COMPARE(page.tagOf(taggedBuyer), std::optional<qint64>(5));
        QTRY_VERIFY(!page.dialog("tagsDialog"));
    }

    // A page shorter than 25 is the last: the end of the list asks for no more.
    void pagingStopsAfterAShortPage() {
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        const auto tagRequests = [&] {
            return page.world.backend.requestsTo(u"chat/tags"_s).size();
        };
        const qsizetype first = tagRequests();
        QVERIFY(page.tree.find<TagsCubit>(u"tagsHolder"_s)->state().isLastPage);
        QObject* list = page.tree.find(u"tagsList"_s);
        // Scrolled to the very end, past the room left for the add button.
        list->setProperty("contentY", list->property("contentHeight").toReal() -
                                          list->property("height").toReal() +
                                          list->property("bottomMargin").toReal());
        // A later request marks the moment: a load would have been sent before it.
        const qsizetype lists = page.listRequests();
        page.buyers->refresh();
        QTRY_VERIFY(page.listRequests() > lists);
        QCOMPARE(tagRequests(), first);
        QCOMPARE(page.tagCount(), 12);
    }

    // Admins add, edit and delete custom tags, never the priorities; agents and a signed-out
    // cache get none of it.
    void managingFollowsTheUser_data() {
        QTest::addColumn<bool>("asAgent");
        QTest::addColumn<bool>("signOut");
        QTest::addColumn<bool>("manages");
        QTest::newRow("admin") << false << false << true;
        QTest::newRow("agent") << true << false << false;
        QTest::newRow("no cached user") << false << true << false;
    }
    void managingFollowsTheUser() {
        QFETCH(bool, asAgent);
        QFETCH(bool, signOut);
        QFETCH(bool, manages);
        TagsPage page(asAgent ? std::optional<UserEntity>(tagsAgent()) : std::nullopt);
        QVERIFY(page.openTags(taggedBuyer));
        if (signOut)
            di().get<AccountHelper>().setUser(std::nullopt);
        QTRY_COMPARE(page.tree.shown(u"tagsAddButton"_s), manages);
        for (int index : {0, 1, 2}) {
            QVERIFY(!page.rowShows(index, "tagEdit"));
            QVERIFY(!page.rowShows(index, "tagDelete"));
        }
        QCOMPARE(page.rowShows(3, "tagEdit"), manages);
        QCOMPARE(page.rowShows(3, "tagDelete"), manages);
    }

    // The backend refuses an agent's tag writes; the message reaches the user.
    void agentTagWriteRefused() {
        TagsPage page(tagsAgent());
        auto* tags = page.tree.find<TagCubit>(u"tagHolder"_s);
        tags->save(QVariant(), u"Baru"_s, u"BR"_s, QColor(u"#123456"_s));
        QTRY_COMPARE(tags->state().kind, int(TagState::failed));
        QVERIFY(tags->state().message.contains(u"admin"_s));
    }

    // A new tag: code rules as typed, a colour first, the server's duplicate-name text keeps
    // the form open; then it is saved and the list comes back with it.
    void createTag() {
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        QVERIFY(page.openNewTagForm());
        QCOMPARE(page.formTitle(), u"Buat Tag"_s);

        QVERIFY(page.typeInto("tagNameField", u"Garansi"_s));
        QVERIFY(page.typeInto("tagCodeField", u"ab-cdef"_s));
        QCOMPARE(page.fieldText("tagCodeField"), u"ABCD"_s);
        QVERIFY(page.tree.click(u"tagFormSave"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Pilih Warna Tag"_s);
        QVERIFY(page.bodiesTo(u"chat/tags/store"_s).isEmpty());
        page.tree.screenshot(u"tags_views_tag_form.png"_s);
        AppTheme::instance().setDark(true);
        page.tree.screenshot(u"tags_views_tag_form_dark.png"_s);
        AppTheme::instance().setDark(false);

        QVERIFY(page.tree.click(u"pickColorButton"_s));
        QTRY_VERIFY(page.tree.shown(u"colourSelect"_s));
        QVERIFY(page.tree.click(u"colourSelect"_s));
        QVERIFY(page.tree.click(u"tagFormSave"_s));
        QTRY_COMPARE(page.bodiesTo(u"chat/tags/store"_s).size(), 1);
        QTRY_COMPARE(CustomToast::instance().message(), u"Nama tag sudah digunakan"_s);
        QVERIFY(page.dialog("tagFormDialog"));
        QCOMPARE(page.bodiesTo(u"chat/tags/store"_s).last(),
                 (QJsonObject{{u"tag_id"_s, QJsonValue()},
                              {u"tag_name"_s, u"Garansi"_s},
                              {u"tag_code"_s, u"ABCD"_s},
                              {u"tag_color"_s, u"2196F3"_s}}));

        QVERIFY(page.typeInto("tagNameField", u" Baru"_s));
        QVERIFY(page.tree.click(u"tagFormSave"_s));
        QTRY_COMPARE(CustomToast::instance().message(), u"Berhasil Menambahkan Tag"_s);
        QTRY_VERIFY(page.dialog("tagsDialog") && page.tagCount() == 13);
        QVERIFY(!page.dialog("tagFormDialog"));
    }

    // Closing the form with its cross sends nothing and brings the list back.
    void closingTheFormReturnsToTheList() {
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        QVERIFY(page.openNewTagForm());
        QVERIFY(page.closeForm());
        QTRY_VERIFY(page.dialog("tagsDialog") && page.tagCount() == 12);
        QVERIFY(!page.dialog("tagFormDialog"));
        QVERIFY(page.bodiesTo(u"chat/tags/store"_s).isEmpty());
        QCOMPARE(page.bodiesTo(u"buyer/%1/set-tag"_s.arg(taggedBuyer)).size(), 0);
    }

    // The form opens each time on its tag's values: nothing typed, picked or refused in an
    // earlier opening stays.
    void reopenedFormStartsAfresh() {
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        QVERIFY(page.openNewTagForm());
        QVERIFY(page.tree.click(u"tagFormSave"_s));
        QTRY_VERIFY(!page.fieldError("tagNameField").isEmpty());
        QVERIFY(page.typeInto("tagCodeField", u"ab"_s));
        QVERIFY(page.tree.click(u"pickColorButton"_s));
        QTRY_VERIFY(page.tree.shown(u"colourSelect"_s));
        QVERIFY(page.tree.click(u"colourSelect"_s));
        QTRY_VERIFY(page.formHasColour());
        QVERIFY(page.closeForm());

        QTRY_VERIFY(page.dialog("tagsDialog") && page.tagCount() == 12);
        QVERIFY(page.openNewTagForm());
        QCOMPARE(page.formTitle(), u"Buat Tag"_s);
        QCOMPARE(page.fieldText("tagCodeField"), QString());
        QCOMPARE(page.fieldError("tagNameField"), QString());
        QVERIFY(!page.formHasColour());
        QVERIFY(page.closeForm());

        QTRY_VERIFY(page.dialog("tagsDialog") && page.tagCount() == 12);
        WAIT_FOUND(page.rowItem(4));
        QVERIFY(page.tree.clickAt(page.rowItem(4)->findChild<QQuickItem*>(u"tagEdit"_s)));
        QTRY_VERIFY(page.dialog("tagFormDialog"));
        QCOMPARE(page.formTitle(), u"Ubah Tag"_s);
        QCOMPARE(page.fieldText("tagNameField"), u"Retur"_s);
        QCOMPARE(page.fieldText("tagCodeField"), u"RT"_s);
        QVERIFY(page.formHasColour());
        QVERIFY(page.bodiesTo(u"chat/tags/store"_s).isEmpty());
    }

    // Editing sends the tag's values back; deleting the conversation's own tag reloads the
    // list, clears it from the row and keeps the dialog open.
    void editThenDeleteTheCurrentTag() {
        TagsPage page;
        QVERIFY(page.openTags(taggedBuyer));
        WAIT_FOUND(page.rowItem(4));
        QVERIFY(page.tree.clickAt(page.rowItem(4)));
        QTRY_COMPARE(page.tagOf(taggedBuyer), std::optional<qint64>(5));

        QVERIFY(page.openTags(taggedBuyer));
        WAIT_FOUND(page.rowItem(4));
        QVERIFY(page.tree.clickAt(page.rowItem(4)->findChild<QQuickItem*>(u"tagEdit"_s)));
        QTRY_VERIFY(page.dialog("tagFormDialog"));
        QCOMPARE(page.formTitle(), u"Ubah Tag"_s);
        QVERIFY(page.tree.click(u"tagFormSave"_s));
        QTRY_COMPARE(page.bodiesTo(u"chat/tags/5/update"_s).size(), 1);
        QCOMPARE(page.bodiesTo(u"chat/tags/5/update"_s).last(),
                 (QJsonObject{{u"tag_id"_s, 5},
                              {u"tag_name"_s, u"Retur"_s},
                              {u"tag_code"_s, u"RT"_s},
                              {u"tag_color"_s, u"FB8C00"_s}}));
        QTRY_VERIFY(page.dialog("tagsDialog") && page.tagCount() == 12);

        WAIT_FOUND(page.rowItem(4));
        QVERIFY(page.tree.clickAt(page.rowItem(4)->findChild<QQuickItem*>(u"tagDelete"_s)));
        QTRY_VERIFY(Confirmation::instance().showing());
        QCOMPARE(Confirmation::instance().message(), u"Hapus Retur?"_s);
        Confirmation::instance().submit();
        QTRY_COMPARE(page.bodiesTo(u"chat/tags/5/delete"_s).size(), 1);
        const QString path = u"buyer/%1/set-tag"_s.arg(taggedBuyer);
        QTRY_COMPARE(page.bodiesTo(path).size(), 2);
        QCOMPARE(page.bodiesTo(path).last().value(u"tag"_s), QJsonValue());
        QTRY_COMPARE(page.tagOf(taggedBuyer), std::nullopt);
        QTRY_COMPARE(page.tagCount(), 11);
        QVERIFY(page.dialog("tagsDialog"));
    }
};

PELNARI_TEST(TagsDialogTest)
#include "test_tags_dialog.moc"

/*
 * Drives the kit's components in real offscreen windows and checks what the user would see or
 * cause. Each test loads a fresh gallery page, finds items by object name, sends clicks, keys or
 * committed text, and then reads counters and lists that the page keeps as properties. Results
 * that arrive later, such as popups, pictures and focus, are awaited with the QTRY macros, while
 * plain checks demand that the effect is already there. The confirmation is shared by the whole
 * process, so it is cancelled after every test.
 */
#include "core/configs/qml/layout_scale.h"
#include "fake_backend.h"
#include "feature/presentation/widgets/dialogs/confirmation.h"
#include "gallery_window.h"
#include "support/test_paths.h"
#include "support/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// An unknown property name gives an invalid QVariant, which reads as 0, false or empty. A misspelt
// name can therefore pass a check that expects one of those values.
QVariant pageValue(const GalleryWindow& gallery, const char* name) {
    return gallery.page->property(name);
}

// Items and popups alike.
bool shown(const GalleryWindow& gallery, const char* objectName) {
    // A missing object counts as not shown. A negative check therefore also passes when the name
    // is not found, so it is best made after something else proved that the page is in the
    // expected state.
    QObject* found = gallery.find(objectName);
    return found && found->property("visible").toBool();
}

QString textOf(const GalleryWindow& gallery, const char* objectName) {
    QObject* item = gallery.find(objectName);
    // The marker text makes a failed comparison tell a missing item from one with an empty text.
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// Types as an input method commits: whole characters, emoji included.
void commit(const GalleryWindow& gallery, const char* inputName, const QString& text) {
    // QVERIFY returns from this helper only. The failure is recorded, but the calling test carries
    // on with its next line.
    auto* field = gallery.find<QQuickItem>(inputName);
    QVERIFY(field);
    // The bordered input and the form field name their inner editor differently, so both names are
    // tried. The text must go to that editor, not to the component around it.
    auto* input = field->findChild<QQuickItem*>(QStringLiteral("inputText"));
    if (!input)
        input = field->findChild<QQuickItem*>(QStringLiteral("fieldText"));
    QVERIFY(input);
    input->forceActiveFocus();
    // Checked at once, without waiting: the event below is meant for an editor that already has
    // the focus.
    QVERIFY(input->hasActiveFocus());
    QInputMethodEvent event;
    // The whole text arrives in one event, so the filters see it in a single change. Key clicks
    // would deliver it one character at a time and could not carry an emoji.
    event.setCommitString(text);
    QCoreApplication::sendEvent(input, &event);
}

bool ask(const GalleryWindow& gallery, const char* method) {
    // Stays false when the call itself fails, so a missing method looks like a refused question.
    // Tests that expect true catch that.
    bool asked = false;
    QMetaObject::invokeMethod(gallery.page, method, Q_RETURN_ARG(bool, asked));
    return asked;
}

// Records the order in which two signals arrived.
class SignalOrder : public QObject {
    Q_OBJECT
public:
    // One list for both slots, because the order between the signals is what matters; two counters
    // would lose it.
    QStringList seen;
public slots:
    void first() { seen.append(QStringLiteral("first")); }
    void second() { seen.append(QStringLiteral("second")); }
};

} // namespace

// The kit's components on screen: what a click, a key or typed text does.
class KitComponentsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Confirmation::instance().cancel(); }

    // One question at a time; submit closes, then calls back; Escape and a click beside it
    // leave it open; cancel runs nothing.
    void confirmationOnScreen() {
        // The steps build on each other: open and refuse a second question, try to dismiss,
        // submit, then ask again and cancel. The submit counter runs through all of them.
        GalleryWindow gallery = loadGallery(QStringLiteral("DialogsGallery"));
        QVERIFY(gallery.page);
        QVERIFY(ask(gallery, "askSave"));
        QTRY_VERIFY(shown(gallery, "confirmationSubmit"));
        gallery.waitForFrame();
        // The refused question must also leave the first one as it was, hence the check of the
        // message that follows.
        QVERIFY(!ask(gallery, "askDelete"));
        QCOMPARE(textOf(gallery, "confirmationMessage"),
                 QStringLiteral("Semua percakapan sudah ditampilkan"));

        QTest::keyClick(gallery.window.get(), Qt::Key_Escape);
        // A point near the left edge, beside the dialog. Both attempts come before the checks, so
        // either of them closing the question would show.
        QTest::mouseClick(gallery.window.get(), Qt::LeftButton, {}, QPoint(5, 700));
        QVERIFY(Confirmation::instance().showing());
        QVERIFY(shown(gallery, "confirmationDialog"));

        QVERIFY(gallery.click("confirmationSubmit"));
        QCOMPARE(pageValue(gallery, "submits").toInt(), 1);
        // The page noted this value at the submit. False means the question was already closed
        // when the callback ran, so a callback may ask a new question.
        QCOMPARE(pageValue(gallery, "showingAtSubmit").toBool(), false);
        // The confirmation's own state changes at once, but the dialog may take a moment to leave
        // the screen. Asking again waits for that.
        QTRY_VERIFY(!shown(gallery, "confirmationDialog"));

        QVERIFY(ask(gallery, "askSave"));
        QTRY_VERIFY(shown(gallery, "confirmationCancel"));
        gallery.waitForFrame(); // clicks land on what is drawn
        QVERIFY(gallery.click("confirmationCancel"));
        QVERIFY(!Confirmation::instance().showing());
        // Still 1 from the submit above: the cancel ran no callback.
        QCOMPARE(pageValue(gallery, "submits").toInt(), 1);
    }

    // The delete question confirms with "Hapus" on phones and "Ya" on wider windows.
    void deleteQuestionLabels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("confirm");
        // The widths stand for a phone and a desktop window.
        QTest::newRow("phone") << 390 << "Hapus";
        QTest::newRow("wide") << 1280 << "Ya";
    }
    void deleteQuestionLabels() {
        QFETCH(int, width);
        QFETCH(QString, confirm);
        GalleryWindow gallery = loadGallery(QStringLiteral("DialogsGallery"), width);
        QVERIFY(ask(gallery, "askDelete"));
        auto* button = gallery.find<QQuickItem>("deleteConfirm");
        // The null check comes first, so a button that was not found fails the test instead of
        // crashing it.
        QTRY_VERIFY(button && button->isVisible());
        QCOMPARE(button->property("title").toString(), confirm);
        QVERIFY(gallery.click("deleteConfirm"));
        // The page is loaded anew for each row, so the counter starts at 0 and the one confirmed
        // delete makes it 1.
        QCOMPARE(pageValue(gallery, "submits").toInt(), 1);
        QVERIFY(!Confirmation::instance().showing());
    }

    // The sheet panel asks its owner to close first, then reports the delete.
    void deleteSheetClosesThenDeletes() {
        // This panel is used straight from the page, without asking a question first.
        GalleryWindow gallery = loadGallery(QStringLiteral("DialogsGallery"));
        QObject* sheet = gallery.find("deleteSheet");
        QVERIFY(sheet);
        // Declared after the gallery and so destroyed before it; its destructor cuts the
        // connections to the sheet.
        SignalOrder order;
        // The sheet is known here only as a QObject, so its signals are connected by name at run
        // time. A wrong signature would not stop the build; it would leave the list short and fail
        // the comparison below.
        QObject::connect(sheet, SIGNAL(closeRequested()), &order, SLOT(first()));
        QObject::connect(sheet, SIGNAL(deleteConfirmed()), &order, SLOT(second()));
        QVERIFY(gallery.click("deleteConfirm"));
        QCOMPARE(order.seen, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
        // Emptied so that the next comparison sees the cancel alone.
        order.seen.clear();
        QVERIFY(gallery.click("deleteCancel"));
        // Cancelling asks the owner to close but must not report a delete.
        QCOMPARE(order.seen, QStringList{QStringLiteral("first")});
    }

    // A tap runs the button's action while it is enabled, loading or not.
    void buttonTaps() {
        // All the buttons here add to one counter, so the expected values run on: 1 after the
        // basic button, still 1 after the disabled one, 2 after the loading one and 3 after the
        // delete button.
        GalleryWindow gallery = loadGallery(QStringLiteral("ButtonsGallery"));
        QVERIFY(gallery.click("buttonBasic"));
        QCOMPARE(pageValue(gallery, "taps").toInt(), 1);
        // The click must be delivered even though the button is disabled; the unchanged counter
        // shows that it had no effect.
        QVERIFY(gallery.click("buttonDisabled"));
        QCOMPARE(pageValue(gallery, "taps").toInt(), 1);
        QVERIFY(gallery.click("buttonLoading"));
        QCOMPARE(pageValue(gallery, "taps").toInt(), 2);
        QVERIFY(gallery.click("deleteButton"));
        QCOMPARE(pageValue(gallery, "taps").toInt(), 3);
        QVERIFY(gallery.click("quickFilterSelected"));
        // The filter starts out selected, so one tap turns it off.
        QCOMPARE(pageValue(gallery, "filterSelected").toBool(), false);
        auto* longLabel = gallery.find<QQuickItem>("buttonLong")
                              ->findChild<QQuickItem*>(QStringLiteral("buttonLabel"));
        // A label too long for its button is cut short; "truncated" is what the QML text reports
        // in that case.
        QVERIFY(longLabel->property("truncated").toBool());
    }

    // ToggleButton keeps its own position; CustomToggle only asks (absent counts as on).
    void switches() {
        GalleryWindow gallery = loadGallery(QStringLiteral("SmallGallery"));
        QVERIFY(gallery.click("toggleButton"));
        QVERIFY(gallery.click("toggleButton"));
        // The second request is the opposite of the first because the button moved itself in
        // between. Starting from on, two taps ask for false and then true.
        QCOMPARE(pageValue(gallery, "requests").toList(), QVariantList({false, true}));
        // Clears the requests of the first switch, so the list below belongs to the two custom
        // toggles.
        gallery.page->setProperty("requests", QVariantList());
        QVERIFY(gallery.click("customToggle"));
        QVERIFY(gallery.click("customToggleAbsent"));
        // Both toggles were tapped, yet the page has one request on record. Neither tap may change
        // the position shown, which the next two checks confirm.
        QCOMPARE(pageValue(gallery, "requests").toList(), QVariantList{false});
        QVERIFY(gallery.find("customToggle")->property("on").toBool()); // the owner ignored it
        QVERIFY(gallery.find("customToggleAbsent")->property("on").toBool());
    }

    // Choosing an entry reports it and no cancel; closing without a choice reports cancel.
    void menu() {
        GalleryWindow gallery = loadGallery(QStringLiteral("SmallGallery"));
        QVERIFY(gallery.click("customMenu"));
        // The entry has to be on screen before it can be clicked, and the menu opens with some
        // delay.
        QTRY_VERIFY(shown(gallery, "customMenuItem1"));
        QVERIFY(gallery.click("customMenuItem1"));
        QCOMPARE(pageValue(gallery, "chosenIndex").toInt(), 1);
        // Waits for the menu to close before reading the cancel counter; a cancel wrongly reported
        // while closing would be missed otherwise.
        QTRY_VERIFY(!gallery.find("customMenu")->property("menuOpen").toBool());
        QCOMPARE(pageValue(gallery, "cancels").toInt(), 0);
        QVERIFY(gallery.click("customMenu"));
        QTRY_VERIFY(gallery.find("customMenu")->property("menuOpen").toBool());
        // Escape closes the menu without a choice, and that has to be counted as exactly one
        // cancel.
        QTest::keyClick(gallery.window.get(), Qt::Key_Escape);
        QTRY_COMPARE(pageValue(gallery, "cancels").toInt(), 1);
    }

    // The bubble is at least 50 units high and at most 150, scrolling beyond; a tap closes it.
    void toolTipBubble() {
        GalleryWindow gallery = loadGallery(QStringLiteral("SmallGallery"));
        // Sizes in the kit are given in layout units and scaled to the window. With a factor of
        // 0.8, for example, the limits of 50 and 150 units would be 40 and 120 pixels.
        const qreal unit = LayoutScale::instance().heightFactor();
        QVERIFY(gallery.click("customToolTip"));
        // Searched below its own tooltip, because the long tooltip on the same page has a bubble
        // of the same name.
        QObject* bubble =
            gallery.find("customToolTip")->findChild<QObject*>(QStringLiteral("toolTipBubble"));
        QTRY_VERIFY(bubble->property("opened").toBool());
        const qreal height = bubble->property("height").toReal();
        // The upper limit is strict here: a short text must stay below the height at which
        // scrolling starts, while the long text further down must land exactly on it.
        QVERIFY2(height >= 50 * unit && height < 150 * unit, qPrintable(QString::number(height)));
        gallery.screenshot(QStringLiteral("uikit_small_tooltip"));
        QTest::mouseClick(gallery.window.get(), Qt::LeftButton, {}, QPoint(600, 600));
        // The first bubble has to be gone before the next click; otherwise that click could merely
        // close it instead of opening the long one.
        QTRY_VERIFY(!bubble->property("opened").toBool());

        QVERIFY(gallery.click("customToolTipLong"));
        QObject* longBubble =
            gallery.find("customToolTipLong")->findChild<QObject*>(QStringLiteral("toolTipBubble"));
        QTRY_VERIFY(longBubble->property("opened").toBool());
        QCOMPARE(longBubble->property("height").toReal(), 150 * unit);
    }

    // Typed emoji vanish from the bordered input, except in a password; each change is
    // reported in order.
    void inputFiltersEmoji() {
        GalleryWindow gallery = loadGallery(QStringLiteral("FieldsGallery"));
        // Typographic quotes, a dash, the euro sign, accents and Chinese characters must survive,
        // so the filter cannot simply keep ASCII. The heart is two code points, a symbol and a
        // variation selector, and both have to go. The blank before the emoji stays.
        commit(gallery, "textInput",
               QStringLiteral("Jum’at – €5 café 你好 \U0001F600\u2764\uFE0F!"));
        QCOMPARE(gallery.find("textInput")->property("text").toString(),
                 QStringLiteral("Jum’at – €5 café 你好 !"));
        // The whole list is compared, so one commit must cause these three reports, in this order
        // and with no extra ones. The edited report already carries the filtered text.
        const QStringList events = pageValue(gallery, "events").toStringList();
        QCOMPARE(events, QStringList({QStringLiteral("edited:Jum’at – €5 café 你好 !"),
                                      QStringLiteral("valid:true"), QStringLiteral("message:")}));

        auto* password = gallery.find<QQuickItem>("passwordInput");
        // Emptied first, so that the result is exactly the committed text.
        password->setProperty("text", QString());
        commit(gallery, "passwordInput", QStringLiteral("Rahasia1\U0001F600"));
        QCOMPARE(password->property("text").toString(), QStringLiteral("Rahasia1\U0001F600"));
    }

    // A blank text input shows the required warning; markup is refused.
    void inputWarnings() {
        GalleryWindow gallery = loadGallery(QStringLiteral("FieldsGallery"));
        // Blanks alone count as an empty field.
        commit(gallery, "textInput", QStringLiteral("   "));
        QVERIFY(shown(gallery, "inputWarning"));
        QCOMPARE(textOf(gallery, "inputWarningText"), QStringLiteral("Field tidak boleh kosong"));
        auto* input = gallery.find<QQuickItem>("textInput");
        // Removes the blanks of the first step, so that the markup stands alone in the field.
        input->setProperty("text", QString());
        commit(gallery, "textInput", QStringLiteral("<script>x()</script>"));
        QCOMPARE(textOf(gallery, "inputWarningText"),
                 QStringLiteral("Terdapat format yang tidak diizinkan"));
    }

    // The category input counts to 15; past it the warning shows "15/15" in place of a count.
    void categoryCounter() {
        GalleryWindow gallery = loadGallery(QStringLiteral("FieldsGallery"));
        // The counter and the warning are looked up below this input, since other inputs on the
        // page use the same object names.
        QObject* category = gallery.find("categoryInput");
        QCOMPARE(category->findChild<QObject*>(QStringLiteral("inputCounter"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("5/15"));
        // The field starts with 5 characters and 11 are added, which makes 16, one more than the
        // limit of 15. That is the smallest step past it.
        commit(gallery, "categoryInput", QStringLiteral("abcdefghijk"));
        auto* warning = category->findChild<QQuickItem*>(QStringLiteral("inputWarning"));
        QVERIFY(warning->isVisible());
        QCOMPARE(category->findChild<QObject*>(QStringLiteral("inputWarningText"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("15/15"));
    }

    // The form field counts at its maximum, refuses more, and refuses markup it would change.
    void formField() {
        GalleryWindow gallery = loadGallery(QStringLiteral("FieldsGallery"));
        QObject* limited = gallery.find("formFieldLimited");
        // The page fills this field to its limit beforehand, so a single further character is
        // enough to test the refusal.
        QCOMPARE(limited->property("counterText").toString(), QStringLiteral("10/10"));
        commit(gallery, "formFieldLimited", QStringLiteral("k"));
        QCOMPARE(limited->property("text").toString(), QStringLiteral("abcdefghij"));

        QObject* field = gallery.find("formField");
        commit(gallery, "formField", QStringLiteral("<img src=x onerror=y()>"));
        QCOMPARE(field->property("errorMessage").toString(),
                 QStringLiteral("Terdapat format yang tidak diizinkan"));
        QVERIFY(shown(gallery, "fieldRequiredMark"));
    }

    // Typing and pasting into the kit's fields: refused characters go and the rest stays in
    // order, a long paste keeps what fits, and the cursor stays behind the inserted text.
    void typingKeepsOrderAndCursor_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        // The expected text is its first 30 characters, which end in the middle of the third
        // surname: "Puspi".
        const QString name69 = QStringLiteral(
            "Ani Wulandari Kusumawati Puspitasari Dewi Lestari Budi Santoso Prakoso");
        // Typed key by key, so the digit is refused on its own and the letters after it must still
        // land in order. The 9 remaining characters put the cursor at 9.
        QTest::newRow("name: refused digit typed") << "formFieldName"
                                                   << "" << 0 << 0 << false << "DBL4 Agent"
                                                   << "DBL Agent" << 9;
        QTest::newRow("name: paste over the limit")
            << "formFieldName"
            << "" << 0 << 0 << true << name69 << name69.left(30) << 30;
        // The emoji and the Arabic letters go, but the blanks on either side of the emoji both
        // stay: 3 letters and 2 blanks, cursor at 5.
        QTest::newRow("name: emoji and right-to-left text pasted")
            << "formFieldName"
            << "" << 0 << 0 << true << "Ali 😀 علي"
            << "Ali  " << 5;
        // Positions 0 to 4 select "Budi". The digit is dropped from the pasted "Ani4", so the
        // cursor ends up at 3, behind what was really inserted, not at 4.
        QTest::newRow("name: selection replaced") << "formFieldName"
                                                  << "Budi Santoso" << 0 << 4 << true << "Ani4"
                                                  << "Ani Santoso" << 3;
        // Far more text than the field takes: the first 50 characters stay, instead of the paste
        // being refused as a whole.
        QTest::newRow("form field: long paste")
            << "formField"
            << "" << 0 << 0 << true << QString(10000, u'x') << QString(50, u'x') << 50;
        // Equal "from" and "to" mean a bare cursor. Two letters typed at position 2 leave it at 4,
        // not at the end of the text.
        QTest::newRow("input: typed mid-text") << "textInput"
                                               << "abef" << 2 << 2 << false << "cd"
                                               << "abcdef" << 4;
        // Unlike the name field, this input keeps Arabic letters. Three of them go in at position
        // 1, so the cursor stands at 4, before the "b".
        QTest::newRow("input: emoji out, right-to-left text kept")
            << "textInput"
            << "ab" << 1 << 1 << true << "😀علي"
            << "aعليb" << 4;
    }
    void typingKeepsOrderAndCursor() {
        QFETCH(QString, field);
        QFETCH(QString, start);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, paste);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        GalleryWindow gallery = loadGallery(QStringLiteral("FieldsGallery"));
        auto* owner = gallery.find<QQuickItem>(field.toUtf8().constData());
        QVERIFY(owner);
        // The text is set and the cursor read on the inner editor, but the result is compared on
        // the component around it, so the test also covers the way from one to the other.
        auto* edit = owner->findChild<QQuickItem*>(QStringLiteral("inputText"));
        if (!edit)
            edit = owner->findChild<QQuickItem*>(QStringLiteral("fieldText"));
        QVERIFY(edit);
        edit->setProperty("text", start);
        edit->forceActiveFocus();
        QTRY_VERIFY(edit->hasActiveFocus());
        // Has to follow the setting of the text, which the positions refer to. With equal
        // positions nothing is selected and only the cursor moves.
        QMetaObject::invokeMethod(edit, "select", Q_ARG(int, from), Q_ARG(int, to));
        if (paste) {
            // Goes through the real clipboard and the platform's paste shortcut, so the field's
            // own paste handling runs.
            QGuiApplication::clipboard()->setText(input);
            QTest::keySequence(gallery.window.get(), QKeySequence::Paste);
        } else {
            // toLatin1() gives 0 for characters outside Latin-1, so rows with emoji or Arabic text
            // have to use paste.
            for (const QChar c : input)
                QTest::keyClick(gallery.window.get(), c.toLatin1());
        }
        // Waits for the text first; the cursor is only meaningful once the filters have finished
        // with it.
        QTRY_COMPARE(owner->property("text").toString(), text);
        QCOMPARE(edit->property("cursorPosition").toInt(), cursor);
    }

    // Initials, the "B" fallback, and a path in a remote field drawn as the placeholder.
    void pictures() {
        const QVariantMap properties{
            {QStringLiteral("localPicture"),
             testPaths::sourceRoot() + QStringLiteral("/assets/images/ic_tokopedia.png")}};
        GalleryWindow gallery = loadGallery(QStringLiteral("ImagesGallery"), 1280, 720, properties);
        QCOMPARE(gallery.find("initialsTwoWords")
                     ->findChild<QObject*>(QStringLiteral("initialsText"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("SN"));
        QCOMPARE(gallery.find("initialsFallback")
                     ->findChild<QObject*>(QStringLiteral("initialsText"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("B"));
        QObject* remotePath = gallery.find("imageRemotePath");
        QVERIFY(remotePath->property("pictureUrl").toUrl().isEmpty());
        QVERIFY(
            remotePath->findChild<QQuickItem*>(QStringLiteral("customImageStandIn"))->isVisible());
        QVERIFY(gallery.find("avatarRemotePath")
                    ->findChild<QQuickItem*>(QStringLiteral("profileInitials"))
                    ->isVisible());
        // Decoding may finish after the page has loaded, so this check waits, unlike the ones
        // above.
        QTRY_VERIFY(gallery.find("imageLocalFile")->property("ready").toBool());
    }

    // A network picture comes from the address and offers saving (the save itself is tested
    // in photo_viewer); an avatar address draws the picture in place of the initials.
    void networkPictures() {
        // Declared before the gallery and so destroyed after it: the server is there for as long
        // as the window may request pictures.
        FakeBackend backend;
        QVERIFY(backend.start() != 0);
        const QString address = backend.baseUrl().toString() + QStringLiteral("files/a/kit.png");
        const QVariantMap properties{
            {QStringLiteral("networkPicture"), address},
            {QStringLiteral("localPicture"),
             testPaths::sourceRoot() + QStringLiteral("/assets/images/ic_tokopedia.png")}};
        GalleryWindow gallery = loadGallery(QStringLiteral("ImagesGallery"), 1280, 720, properties);
        QTRY_VERIFY(gallery.find("imageNetwork")->property("ready").toBool());
        QTRY_VERIFY(gallery.find("avatarNetwork")->property("loaded").toBool());
        // Checked after the picture has loaded, because until then the initials may rightly be on
        // show.
        QVERIFY(!gallery.find("avatarNetwork")
                     ->findChild<QQuickItem*>(QStringLiteral("profileInitials"))
                     ->isVisible());
        gallery.screenshot(QStringLiteral("uikit_images_network"));

        // A new size decodes the picture again under the same address: it is drawn again, not
        // left blank (the initials stay hidden, so nothing would show at all).
        auto* avatar = gallery.find<QQuickItem>("avatarNetwork");
        // Reads the pixel in the middle of the avatar from what the window really draws. The
        // centre is worked out on each call, since a new size moves it.
        const auto centreColour = [&] {
            const QPointF centre =
                avatar->mapToScene(QPointF(avatar->width() / 2, avatar->height() / 2));
            return gallery.window->grabWindow().pixelColor(centre.toPoint());
        };
        // Taken while the picture is known to be drawn; the colour after the resize is compared
        // with this one.
        const QColor drawn = centreColour();
        avatar->setSize(avatar->size() * 0.75);
        QTRY_VERIFY(avatar->property("loaded").toBool());
        // The "loaded" property alone would not prove that anything is on screen, so the drawn
        // colour decides. It may take some frames to come back, hence the wait.
        QTRY_COMPARE(centreColour(), drawn);
        // Dividing by the same 0.75 restores the first size.
        avatar->setSize(avatar->size() / 0.75);

        QVERIFY(gallery.click("imageNetwork"));
        QTRY_VERIFY(shown(gallery, "photoSave"));
        gallery.screenshot(QStringLiteral("uikit_photo_page"));
    }

    // A tap on a local picture opens the viewer without a save button; back closes it.
    void viewerFromLocalFile() {
        const QVariantMap properties{
            {QStringLiteral("localPicture"),
             testPaths::sourceRoot() + QStringLiteral("/assets/images/ic_tokopedia.png")}};
        GalleryWindow gallery = loadGallery(QStringLiteral("ImagesGallery"), 1280, 720, properties);
        QVERIFY(gallery.click("imageLocalFile"));
        QTRY_VERIFY(shown(gallery, "photoBack"));
        // Checked once the back button is on screen. Before that, a missing save button could just
        // mean that the viewer had not opened yet.
        QVERIFY(!shown(gallery, "photoSave"));
        QVERIFY(gallery.click("photoBack"));
        // The viewer has to be gone from the window altogether, not merely hidden, so the check is
        // on the object and not on its visibility.
        QTRY_VERIFY(!gallery.find("customPhotoView"));
    }

    // Save asks once per tap and not while a save runs.
    void viewerSave() {
        GalleryWindow gallery = loadGallery(QStringLiteral("PhotoGallery"));
        QVERIFY(gallery.click("photoSave"));
        QCOMPARE(pageValue(gallery, "saves").toInt(), 1);
        // The test plays the owner here and sets the flag that says a save is running. The next
        // click is still delivered but must not be counted.
        gallery.page->setProperty("saving", true);
        QVERIFY(gallery.click("photoSave"));
        QCOMPARE(pageValue(gallery, "saves").toInt(), 1);
    }

    // The empty state's default picture: half the window wide on phones, 200 units otherwise.
    void emptyPictureSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("phone");
        // The two rows sit on either side of the limit: 599 still counts as a phone and expects
        // 299.5, while 600 already gets the fixed 200 units.
        QTest::newRow("599") << 599 << true;
        QTest::newRow("600") << 600 << false;
    }
    void emptyPictureSize() {
        QFETCH(int, width);
        QFETCH(bool, phone);
        GalleryWindow gallery = loadGallery(QStringLiteral("AppContentEmpty"), width);
        auto* image = gallery.find<QQuickItem>("emptyImage");
        QVERIFY(image);
        // Dividing by 2.0 keeps the half pixel of odd widths. The fixed size is scaled by the
        // radius factor, for the width and the height alike, so the picture stays square.
        const qreal expected = phone ? width / 2.0 : 200 * LayoutScale::instance().radiusFactor();
        QCOMPARE(image->width(), expected);
        QCOMPARE(image->height(), expected);
    }

    // Covers the empty text, the error with its reload button, and the list footer. Switching
    // reloading off afterwards must hide the button on the live page, not only when the page is
    // built.
    void contentStates() {
        GalleryWindow gallery = loadGallery(QStringLiteral("StatesGallery"));
        QCOMPARE(textOf(gallery, "emptyText"), QStringLiteral("Tidak ada percakapan"));
        QObject* error = gallery.find("contentError");
        QCOMPARE(error->property("text").toString(), QStringLiteral("Data tidak tersedia"));
        QVERIFY(gallery.click("errorReload"));
        QCOMPARE(pageValue(gallery, "reloads").toInt(), 1);
        error->setProperty("enableReload", false);
        QVERIFY(!shown(gallery, "errorReload"));
        // With nothing more to load the footer must take up no room in the list, while a footer
        // that does not know yet keeps some height.
        QCOMPARE(gallery.find("footerNoMore")->property("implicitHeight").toReal(), 0.0);
        QVERIFY(gallery.find("footerUnknown")->property("implicitHeight").toReal() > 0);
    }
};

// Two classes here use Q_OBJECT inside a .cpp, so the generated moc code has to be included after
// both of them.
PELNARI_TEST(KitComponentsTest)
#include "test_kit_components.moc"

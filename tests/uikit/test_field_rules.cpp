/*
 * Checks the text rules behind the kit's input fields, mostly from tables: a method ending in
 * _data fills the rows, and QTest runs the method of the same name once for each row. That method
 * fetches the columns by name and calls the rule directly, with no field or window. Only the last
 * test works on objects that keep state from one call to the next, so the order of its steps
 * matters.
 */
#include "core/utils/typed_text_filter.h"
#include "feature/presentation/widgets/fields/html_sanitiser.h"
#include "feature/presentation/widgets/fields/input_rules.h"
#include "feature/presentation/widgets/fields/input_validation.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using input_rules::InputType;
// Table columns are stored by meta type, so both enums need one; the macro must stand outside any
// namespace.
Q_DECLARE_METATYPE(InputType)
Q_DECLARE_METATYPE(typed_text::Rule)

namespace {

// Looked up on the first call and kept until the process ends, so the returned reference stays
// valid in every test.
const AppLocalizations& english() {
    static const auto texts = AppLocalizations::lookup(QStringLiteral("en"));
    return *texts;
}

} // namespace

// The rules of the kit's text fields: validators by input type, counters, the markup guard,
// the emoji filter and what a field keeps of an edit.
class FieldRulesTest : public QObject {
    Q_OBJECT
private slots:
    void validators_data() {
        QTest::addColumn<InputType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("currentPassword");
        // An empty message means that the text is accepted.
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("Field is not empty");
        const QString markup = QStringLiteral("There are formats that are not permitted");
        QTest::newRow("text empty") << InputType::text << "" << false << required;
        // Three blanks count as an empty field.
        QTest::newRow("text blanks") << InputType::text << "   " << false << required;
        QTest::newRow("text plain") << InputType::text << "Toko Budi" << false << "";
        // A bare < or > between words is not taken for markup.
        QTest::newRow("text comparison") << InputType::text << "1 < 2 and 3 > 2" << false << "";
        QTest::newRow("text bold") << InputType::text << "<b>promo</b>" << false << "";
        QTest::newRow("text script")
            << InputType::text << "hi <script>alert(1)</script>" << false << markup;
        // The plain <b> above passes, so it is the attribute that gets this text refused.
        QTest::newRow("text handler")
            << InputType::text << "<b onclick=\"x()\">a</b>" << false << markup;
        QTest::newRow("email empty") << InputType::email << "" << false << required;
        QTest::newRow("email invalid")
            << InputType::email << "budi@" << false << "Email is invalid";
        QTest::newRow("email valid") << InputType::email << "budi@toko.id" << false << "";
        // Each refused password breaks a single rule, so the expected message does not depend on
        // the order of the checks: this one has a capital, a digit and a special character, but
        // only 4 characters.
        QTest::newRow("password short")
            << InputType::password << "Ab1!" << false << "Minimum 8-30 character";
        QTest::newRow("password no capital")
            << InputType::password << "abcdefg1!" << false << "Minimum 1 capital letter (A-Z)";
        // Exactly 8 characters, so the length passes. The comparison is exact, down to the two
        // spaces in the message.
        QTest::newRow("password no special")
            << InputType::password << "Abcdefg1" << false << "Minimum  1 special character";
        QTest::newRow("password valid") << InputType::password << "Abcdefg1!" << false << "";
        // A current password only has to be there: "x" passes although it breaks the rules for a
        // new one.
        QTest::newRow("current password any") << InputType::password << "x" << true << "";
        QTest::newRow("current password empty") << InputType::password << "" << true << required;
        QTest::newRow("category blank") << InputType::category << "  " << false << required;
        QTest::newRow("category 15") << InputType::category << "abcdefghijklmno" << false << "";
        // 15 characters still pass; the 16th turns the counter text "15/15" into the error
        // message.
        QTest::newRow("category 16")
            << InputType::category << "abcdefghijklmnop" << false << "15/15";
    }
    void validators() {
        QFETCH(InputType, type);
        QFETCH(QString, text);
        QFETCH(bool, currentPassword);
        QFETCH(QString, message);
        // check() returns an optional; no value becomes the empty string that the table uses for
        // accepted texts.
        QCOMPARE(input_rules::check(type, text, currentPassword, english()).value_or(QString()),
                 message);
    }

    void counters_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("limit");
        QTest::newRow("empty") << 0 << 50 << ""
                               << "";
        QTest::newRow("one") << 1 << 50 << "1/15"
                             << "";
        // Both counters show here: the category counter runs from 1 to 15, while the other appears
        // only once the maximum is reached.
        QTest::newRow("fifteen") << 15 << 15 << "15/15"
                                 << "15/15";
        // Past 15 the category counter disappears; the validator then reports "15/15" as its
        // message instead.
        QTest::newRow("sixteen") << 16 << 50 << ""
                                 << "";
        QTest::newRow("below maximum") << 49 << 50 << ""
                                       << "";
        QTest::newRow("at maximum") << 50 << 50 << ""
                                    << "50/50";
        // A maximum of 0 means no limit, so even 50 characters show no counter.
        QTest::newRow("no maximum") << 50 << 0 << ""
                                    << "";
    }
    void counters() {
        QFETCH(int, length);
        QFETCH(int, maximum);
        QFETCH(QString, category);
        QFETCH(QString, limit);
        QCOMPARE(input_rules::categoryCounter(length), category);
        QCOMPARE(input_rules::limitCounter(length, maximum), limit);
    }

    void markupRejection() {
        QCOMPARE(
            input_rules::markupMessage(QStringLiteral("<img src=x onerror=alert(1)>"), english())
                .value_or(QString()),
            QStringLiteral("There are formats that are not permitted"));
        // The same rule must answer in the language of the texts it is given, not in one fixed
        // language.
        const auto indonesian = AppLocalizations::lookup(QStringLiteral("id"));
        QCOMPARE(input_rules::markupMessage(QStringLiteral("<iframe src=x></iframe>"), *indonesian)
                     .value_or(QString()),
                 QStringLiteral("Terdapat format yang tidak diizinkan"));
    }

    void sanitiser_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sanitised");
        QTest::newRow("plain") << "Halo kak"
                               << "Halo kak";
        // "<3" opens no tag, so it stays as typed.
        QTest::newRow("heart") << "terima kasih <3"
                               << "terima kasih <3";
        QTest::newRow("allowed tags") << "<p>a<br/><i>b</i></p>"
                                      << "<p>a<br/><i>b</i></p>";
        QTest::newRow("safe link") << "<a href=\"https://toko.id\">x</a>"
                                   << "<a href=\"https://toko.id\">x</a>";
        // A script goes together with its content, whereas an unknown element such as the marquee
        // below loses only its tags.
        QTest::newRow("script with content") << "a<script>steal()</script>b"
                                             << "ab";
        // With no closing tag, everything up to the end of the text counts as script.
        QTest::newRow("unclosed script") << "a<script>steal()"
                                         << "a";
        QTest::newRow("style") << "<style>p{}</style>x"
                               << "x";
        // The whole opening tag goes, not just the address. The closing tag is judged by itself
        // and stays; the handler row works the same way.
        QTest::newRow("script address") << "<a href=\"javascript:x()\">x</a>"
                                        << "x</a>";
        QTest::newRow("handler") << "<p onmouseover=x()>y</p>"
                                 << "y</p>";
        QTest::newRow("unknown element") << "<marquee>y</marquee>"
                                         << "y";
        QTest::newRow("comment") << "a<!-- x -->b"
                                 << "ab";
        // Element names match whatever their case.
        QTest::newRow("upper-case script") << "<SCRIPT>x</SCRIPT>ok"
                                           << "ok";
    }
    void sanitiser() {
        QFETCH(QString, text);
        QFETCH(QString, sanitised);
        QCOMPARE(HtmlSanitiser::sanitised(text), sanitised);
        // A text is rejected exactly when sanitising changes it, so each row tests both functions,
        // and a row with equal columns expects acceptance.
        QCOMPARE(HtmlSanitiser::rejects(text), sanitised != text);
    }

    void emojiFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("en dash") << "Senin – Jumat"
                                 << "Senin – Jumat";
        QTest::newRow("apostrophe") << "Jum’at"
                                    << "Jum’at";
        QTest::newRow("quotes and ellipsis") << "“oke”…"
                                             << "“oke”…";
        QTest::newRow("euro") << "€ 20"
                              << "€ 20";
        QTest::newRow("rupiah and yen") << "Rp 5.000 ¥"
                                        << "Rp 5.000 ¥";
        QTest::newRow("accented") << "café élan"
                                  << "café élan";
        QTest::newRow("chinese") << "你好世界"
                                 << "你好世界";
        QTest::newRow("japanese") << "こんにちは、カタカナ。"
                                  << "こんにちは、カタカナ。";
        QTest::newRow("korean") << "안녕하세요"
                                << "안녕하세요";
        QTest::newRow("cjk punctuation") << "「你好」〜"
                                         << "「你好」〜";
        QTest::newRow("copyright as text") << "© Toko"
                                           << "© Toko";
        QTest::newRow("arrow as text") << "a → b"
                                       << "a → b";
        // U+200D joins letters here and must stay, although the same character goes when it joins
        // emoji, as in the family row.
        QTest::newRow("devanagari joiner") << "\u0915\u094D\u200D\u0937"
                                           << "\u0915\u094D\u200D\u0937";
        QTest::newRow("face") << "ok 😀!"
                              << "ok !";
        // The invisible selector U+FE0F has to go with its heart, or it would remain between a and
        // b.
        QTest::newRow("heart with selector") << "a\u2764\uFE0Fb"
                                             << "ab";
        QTest::newRow("thumbs up with tone") << "\U0001F44D\U0001F3FD sip"
                                             << " sip";
        // Three people and two joiners leave as one unit; a joiner left over would sit unseen
        // between x and y.
        QTest::newRow("family joined") << "x\U0001F468\u200D\U0001F469\u200D\U0001F467y"
                                       << "xy";
        QTest::newRow("flag") << "\U0001F1EE\U0001F1E9 Indonesia"
                              << " Indonesia";
        // A black flag followed by invisible tag characters, closed by U+E007F; all of them go
        // with the flag.
        QTest::newRow("subdivision flag")
            << "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F!"
            << "!";
        // The digit or # belongs to the keycap and goes with it, with or without the selector. The
        // blanks on both sides stay, hence two in a row.
        QTest::newRow("keycap") << "tekan 1\uFE0F\u20E3 atau #\u20E3"
                                << "tekan  atau ";
        QTest::newRow("plain digit stays") << "no 1 #2"
                                           << "no 1 #2";
        QTest::newRow("emoji-form copyright") << "\u00A9\uFE0F x"
                                              << " x";
        QTest::newRow("sun and star") << "☀★"
                                      << "";
    }
    void emojiFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(typed_text::withoutEmoji(typed), kept);
    }

    // An edit replaces the selection [from, to) of `before` with `inserted`, the cursor behind
    // it. Refused characters go, the rest stays in order, what fits stays, and the cursor stays
    // behind what was kept; text that was there before is never touched.
    void typedEdit_data() {
        using typed_text::Rule;
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<Rule>("rule");
        // 0 means no limit.
        QTest::addColumn<int>("maximum");
        // True counts characters as the user sees them, false counts UTF-16 units. The cursor is
        // in units either way.
        QTest::addColumn<bool>("characters");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        const QString name69 = QStringLiteral(
            "Ani Wulandari Kusumawati Puspitasari Dewi Lestari Budi Santoso Prakoso");
        QTest::newRow("refused digit at the end")
            << "DBL" << 3 << 3 << "4" << Rule::letters << 30 << false << "DBL" << 3;
        // The field holds "Ag4ent" with the cursor at 3; dropping the 4 gives "Agent" and moves
        // the cursor back to 2.
        QTest::newRow("refused digit mid-text")
            << "Aent" << 1 << 1 << "g4" << Rule::letters << 30 << false << "Agent" << 2;
        QTest::newRow("paste over the limit keeps what fits")
            << "" << 0 << 0 << name69 << Rule::letters << 30 << false << name69.left(30) << 30;
        QTest::newRow("long paste into the composer")
            << "" << 0 << 0 << QString(10000, u'x') << Rule::any << 500 << false
            << QString(500, u'x') << 500;
        // Six characters of eight are taken, so two of the four fit. The inserted text is cut, not
        // the "def" behind it.
        QTest::newRow("paste over the limit mid-text")
            << "abcdef" << 3 << 3 << "XYZW" << Rule::any << 8 << false << "abcXYdef" << 5;
        // This rule refuses the Arabic letters as well as the emoji, but keeps both blanks: 3
        // letters and 2 blanks put the cursor at 5.
        QTest::newRow("emoji and right-to-left text into a name")
            << "" << 0 << 0 << "Ali 😀 علي" << Rule::letters << 30 << false << "Ali  " << 5;
        QTest::newRow("emoji out, right-to-left text kept")
            << "x" << 1 << 1 << " Ali 😀 علي" << Rule::noEmoji << 0 << false << "x Ali  علي" << 10;
        // The emoji takes two units and only one is free. Half a surrogate pair would be broken
        // text, so the whole emoji is left out.
        QTest::newRow("emoji never halved at the limit")
            << "" << 0 << 0 << "ab😀" << Rule::any << 3 << false << "ab" << 2;
        // Two visible characters fit, and x would be the third. The cursor is at 6: 2 units for
        // the face, 4 for the thumb with its tone.
        QTest::newRow("characters as seen: emoji with tone is one")
            << "" << 0 << 0 << "😀👍🏽x" << Rule::any << 2 << true << "😀👍🏽" << 6;
        QTest::newRow("selection replaced") << "Hello World" << 6 << 11 << "Ali😀" << Rule::letters
                                            << 30 << false << "Hello Ali" << 9;
        // Removing "cd" leaves 4 characters, so 2 of the 6 are free and "XY" fits.
        QTest::newRow("selection replaced, room counts the freed part")
            << "abcdef" << 2 << 4 << "XYZ" << Rule::any << 6 << false << "abXYef" << 4;
        // Filtering first gives "abcdef", then the cut gives four capitals. Cutting first would
        // take "ab-c" and leave only "ABC".
        QTest::newRow("code in capitals, cut after filtering")
            << "" << 0 << 0 << "ab-cdef" << Rule::code << 4 << false << "ABCD" << 4;
        QTest::newRow("no spaces in a keyword")
            << "ok" << 2 << 2 << " a b" << Rule::noSpace << 50 << false << "okab" << 4;
        // The remaining 5 characters still exceed the limit of 3. Deleting must work all the same,
        // and the rest must not be trimmed.
        QTest::newRow("deleting from a text over the limit")
            << "abcdef" << 2 << 3 << "" << Rule::letters << 3 << false << "abdef" << 2;
        // There is no room at all, so the new letter is refused, but the six old ones stay.
        QTest::newRow("typing into a text over the limit")
            << "abcdef" << 6 << 6 << "g" << Rule::any << 3 << false << "abcdef" << 6;
        // "a4a" becomes "aa" again. The text alone cannot tell between which equal letters the
        // edit took place, so the cursor is checked to return to 1.
        QTest::newRow("refused next to the same character")
            << "aa" << 1 << 1 << "4" << Rule::letters << 0 << false << "aa" << 1;
    }
    void typedEdit() {
        QFETCH(QString, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, inserted);
        QFETCH(typed_text::Rule, rule);
        QFETCH(int, maximum);
        QFETCH(bool, characters);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        // Rebuilds what a field holds right after the edit. filtered() is not told the selection;
        // it gets both texts and the cursor, which stands behind the inserted part.
        const QString after = before.left(from) + inserted + before.mid(to);
        const typed_text::Edit edit = typed_text::filtered(
            before, after, from + inserted.size(), rule, maximum,
            characters ? typed_text::Count::characters : typed_text::Count::units);
        QCOMPARE(edit.text, text);
        QCOMPARE(edit.cursor, cursor);
    }

    // The bordered input's state: message, counter and the limit look of a category.
    void inputValidationState() {
        InputValidation validation;
        validation.setInputType(InputValidation::Category);
        validation.setProperty("initialMessage", QStringLiteral("Isi kategori"));
        // Created after the setup, so it counts only the changes made by the steps below.
        QSignalSpy changes(&validation, &InputValidation::changed);
        validation.check(QStringLiteral("abcdefg"));
        QCOMPARE(validation.counterText(), QStringLiteral("7/15"));
        QVERIFY(!validation.error());
        // 16 characters, one too many: "15/15" moves from the counter to the message, and the
        // counter empties so that it does not show twice.
        validation.check(QStringLiteral("abcdefghijklmnop"));
        QVERIFY(validation.error());
        QVERIFY(validation.lengthExceeded());
        QCOMPARE(validation.shownMessage(), QStringLiteral("15/15"));
        QCOMPARE(validation.counterText(), QString());
        validation.check(QStringLiteral("abc"));
        QVERIFY(!validation.error());
        // Leaving the field empty shows the message set at the start, not a general one.
        validation.leftEmpty(QString());
        QVERIFY(validation.error());
        QCOMPARE(validation.shownMessage(), QStringLiteral("Isi kategori"));
        // Three checks and one leftEmpty, each expected to announce at least one change.
        QVERIFY(changes.count() >= 4);

        InputValidation off;
        off.setProperty("validate", false);
        off.check(QString());
        QVERIFY(!off.error());
        // A forced error shows even while validation is switched off.
        off.setProperty("forcedError", true);
        QVERIFY(off.error());
    }
};

PELNARI_TEST(FieldRulesTest)
#include "test_field_rules.moc"

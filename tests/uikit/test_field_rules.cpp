#include "feature/presentation/widgets/fields/emoji_filter.h"
#include "feature/presentation/widgets/fields/html_sanitiser.h"
#include "feature/presentation/widgets/fields/input_rules.h"
#include "feature/presentation/widgets/fields/input_validation.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QSignalSpy>
#include <QTest>

using input_rules::InputType;
Q_DECLARE_METATYPE(InputType)

namespace {

const AppLocalizations& english() {
    static const auto texts = AppLocalizations::lookup(QStringLiteral("en"));
    return *texts;
}

} // namespace

// The rules of the kit's text fields: validators by input type, counters, the markup guard
// and the emoji filter.
class FieldRulesTest : public QObject {
    Q_OBJECT
private slots:
    void validators_data() {
        QTest::addColumn<InputType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("currentPassword");
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("Field is not empty");
        const QString markup = QStringLiteral("There are formats that are not permitted");
        QTest::newRow("text empty") << InputType::text << "" << false << required;
        QTest::newRow("text blanks") << InputType::text << "   " << false << required;
        QTest::newRow("text plain") << InputType::text << "Toko Budi" << false << "";
        QTest::newRow("text comparison") << InputType::text << "1 < 2 and 3 > 2" << false << "";
        QTest::newRow("text bold") << InputType::text << "<b>promo</b>" << false << "";
        QTest::newRow("text script")
            << InputType::text << "hi <script>alert(1)</script>" << false << markup;
        QTest::newRow("text handler")
            << InputType::text << "<b onclick=\"x()\">a</b>" << false << markup;
        QTest::newRow("email empty") << InputType::email << "" << false << required;
        QTest::newRow("email invalid")
            << InputType::email << "budi@" << false << "Email is invalid";
        QTest::newRow("email valid") << InputType::email << "budi@toko.id" << false << "";
        QTest::newRow("password short")
            << InputType::password << "Ab1!" << false << "Minimum 8-30 character";
        QTest::newRow("password no capital")
            << InputType::password << "abcdefg1!" << false << "Minimum 1 capital letter (A-Z)";
        QTest::newRow("password no special")
            << InputType::password << "Abcdefg1" << false << "Minimum  1 special character";
        QTest::newRow("password valid") << InputType::password << "Abcdefg1!" << false << "";
        QTest::newRow("current password any") << InputType::password << "x" << true << "";
        QTest::newRow("current password empty") << InputType::password << "" << true << required;
        QTest::newRow("category blank") << InputType::category << "  " << false << required;
        QTest::newRow("category 15") << InputType::category << "abcdefghijklmno" << false << "";
        QTest::newRow("category 16")
            << InputType::category << "abcdefghijklmnop" << false << "15/15";
    }
    void validators() {
        QFETCH(InputType, type);
        QFETCH(QString, text);
        QFETCH(bool, currentPassword);
        QFETCH(QString, message);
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
        QTest::newRow("fifteen") << 15 << 15 << "15/15"
                                 << "15/15";
        QTest::newRow("sixteen") << 16 << 50 << ""
                                 << "";
        QTest::newRow("below maximum") << 49 << 50 << ""
                                       << "";
        QTest::newRow("at maximum") << 50 << 50 << ""
                                    << "50/50";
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
        QTest::newRow("heart") << "terima kasih <3"
                               << "terima kasih <3";
        QTest::newRow("allowed tags") << "<p>a<br/><i>b</i></p>"
                                      << "<p>a<br/><i>b</i></p>";
        QTest::newRow("safe link") << "<a href=\"https://toko.id\">x</a>"
                                   << "<a href=\"https://toko.id\">x</a>";
        QTest::newRow("script with content") << "a<script>steal()</script>b"
                                             << "ab";
        QTest::newRow("unclosed script") << "a<script>steal()"
                                         << "a";
        QTest::newRow("style") << "<style>p{}</style>x"
                               << "x";
        QTest::newRow("script address") << "<a href=\"javascript:x()\">x</a>"
                                        << "x</a>";
        QTest::newRow("handler") << "<p onmouseover=x()>y</p>"
                                 << "y</p>";
        QTest::newRow("unknown element") << "<marquee>y</marquee>"
                                         << "y";
        QTest::newRow("comment") << "a<!-- x -->b"
                                 << "ab";
        QTest::newRow("upper-case script") << "<SCRIPT>x</SCRIPT>ok"
                                           << "ok";
    }
    void sanitiser() {
        QFETCH(QString, text);
        QFETCH(QString, sanitised);
        QCOMPARE(HtmlSanitiser::sanitised(text), sanitised);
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
        QTest::newRow("devanagari joiner") << "\u0915\u094D\u200D\u0937"
                                           << "\u0915\u094D\u200D\u0937";
        QTest::newRow("face") << "ok 😀!"
                              << "ok !";
        QTest::newRow("heart with selector") << "a\u2764\uFE0Fb"
                                             << "ab";
        QTest::newRow("thumbs up with tone") << "\U0001F44D\U0001F3FD sip"
                                             << " sip";
        QTest::newRow("family joined") << "x\U0001F468\u200D\U0001F469\u200D\U0001F467y"
                                       << "xy";
        QTest::newRow("flag") << "\U0001F1EE\U0001F1E9 Indonesia"
                              << " Indonesia";
        QTest::newRow("subdivision flag")
            << "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F!"
            << "!";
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
        QCOMPARE(EmojiFilter::stripped(typed), kept);
    }

    // The cursor stays after the character it followed.
    void emojiFilterKeepsCursor() {
        const QString typed = QStringLiteral("ab😀cd");
        QCOMPARE(EmojiFilter::strippedCursor(typed, 4), 2); // right after the emoji
        QCOMPARE(EmojiFilter::strippedCursor(typed, 5), 3);
        QCOMPARE(EmojiFilter::strippedCursor(typed, 99), 4);
    }

    // The bordered input's state: message, counter and the limit look of a category.
    void inputValidationState() {
        InputValidation validation;
        validation.setInputType(InputValidation::Category);
        validation.setProperty("initialMessage", QStringLiteral("Isi kategori"));
        QSignalSpy changes(&validation, &InputValidation::changed);
        validation.check(QStringLiteral("abcdefg"));
        QCOMPARE(validation.counterText(), QStringLiteral("7/15"));
        QVERIFY(!validation.error());
        validation.check(QStringLiteral("abcdefghijklmnop"));
        QVERIFY(validation.error());
        QVERIFY(validation.lengthExceeded());
        QCOMPARE(validation.shownMessage(), QStringLiteral("15/15"));
        QCOMPARE(validation.counterText(), QString());
        validation.check(QStringLiteral("abc"));
        QVERIFY(!validation.error());
        validation.leftEmpty(QString());
        QVERIFY(validation.error());
        QCOMPARE(validation.shownMessage(), QStringLiteral("Isi kategori"));
        QVERIFY(changes.count() >= 4);

        InputValidation off;
        off.setProperty("validate", false);
        off.check(QString());
        QVERIFY(!off.error());
        off.setProperty("forcedError", true);
        QVERIFY(off.error());
    }
};

PELNARI_TEST(FieldRulesTest)
#include "test_field_rules.moc"

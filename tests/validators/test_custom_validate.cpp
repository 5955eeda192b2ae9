/*
 * Pins down the rules of CustomValidate: passwords, category names, e-mail addresses, required
 * fields, markup, loosely typed JSON values and links in text. The form validators return a result
 * without wording, which validationText or validationTexts turns into the message for a given
 * AppLocalizations. A valid input gives no text, and the password and category tables write that
 * as an empty string. Most expectations use the Indonesian texts, while one test compares both
 * languages.
 */
#include "core/utils/custom_validate.h"
#include "feature/presentation/widgets/texts/validation_texts.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The static keeps the looked-up texts alive for the whole run, so the returned reference stays
// valid; the lookup happens on the first call only.
const AppLocalizations& indonesian() {
    static const auto l10n = AppLocalizations::lookup(u"id"_s);
    return *l10n;
}

const AppLocalizations& english() {
    static const auto l10n = AppLocalizations::lookup(u"en"_s);
    return *l10n;
}

// The messages as the forms show them.
const QString kRequiredId = u"Field tidak boleh kosong"_s;
// One text serves both ends of the range: the 7-character and the 31-character passwords below
// both get it.
const QString kLengthId = u"Minimal 8-30 karakter"_s;
const QString kCapitalId = u"Minimal 1 huruf kapital (A-Z)"_s;
const QString kDigitId = u"Minimal 1 angka (0-9)"_s;
const QString kSpecialId = u"Minimal 1 karakter khusus"_s;

} // namespace

class CustomValidateTest : public QObject {
    Q_OBJECT
private slots:
    void messagesInBothLanguages() {
        QCOMPARE(validationText(CustomValidate::validateNotNull(u""_s), english()),
                 u"Field is not empty"_s);
        // "a@b" is not empty but has no top-level part, so it gets the invalid text and not the
        // required one.
        QCOMPARE(validationText(CustomValidate::validateEmail(u"a@b"_s), english()),
                 u"Email is invalid"_s);
        QCOMPARE(validationText(CustomValidate::validateEmail(u"a@b"_s), indonesian()),
                 u"Email tidak valid"_s);
        // The English digit and special-character texts carry two blanks after "Minimum".
        QCOMPARE(validationTexts(CustomValidate::passwordErrors(u""_s), english()),
                 (QStringList{u"Minimum 8-30 character"_s, u"Minimum 1 capital letter (A-Z)"_s,
                              u"Minimum  1 number (0-9)"_s, u"Minimum  1 special character"_s}));
        // Sixteen characters are one over the limit; the text shows the limit, not the length
        // typed, and reads the same in both languages.
        QCOMPARE(validationText(CustomValidate::category(u"a"_s.repeated(16)), english()),
                 u"15/15"_s);
    }

    void password_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isCurrentPassword");
        // The first rule broken, in the order length, capital, digit, special; the checklist
        // column names every broken rule in that same order.
        QTest::addColumn<QString>("message"); // empty: valid
        QTest::addColumn<QStringList>("checklist");

        // Emptiness has a message of its own, yet the checklist never carries it and shows the
        // four format rules instead.
        QTest::newRow("empty") << "" << false << kRequiredId
                               << QStringList{kLengthId, kCapitalId, kDigitId, kSpecialId};
        QTest::newRow("7 chars, no capital: length first")
            << "abc1!de" << false << kLengthId << QStringList{kLengthId, kCapitalId};
        // 4 + 27 = 31 characters, one too many; the next row has 4 + 26 = 30 and passes, so the
        // upper bound is inclusive.
        QTest::newRow("31 chars otherwise fine")
            << u"Aa1!"_s + u"x"_s.repeated(27) << false << kLengthId << QStringList{kLengthId};
        QTest::newRow("30 chars pass")
            << u"Aa1!"_s + u"x"_s.repeated(26) << false << QString() << QStringList{};
        QTest::newRow("8 chars with a blank as special")
            << "Abc 1def" << false << QString() << QStringList{};
        QTest::newRow("no capital") << "abcdef1!" << false << kCapitalId << QStringList{kCapitalId};
        QTest::newRow("no digit") << "Abcdefg!" << false << kDigitId << QStringList{kDigitId};
        QTest::newRow("no special") << "Abcdefg1" << false << kSpecialId << QStringList{kSpecialId};
        QTest::newRow("accented letter counts as special")
            << u"Abcdef1é"_s << false << QString() << QStringList{};
        QTest::newRow("no lower case needed") << "ABCDEF1!" << false << QString() << QStringList{};
        // For a current password only emptiness is an error. The checklist is still full because
        // passwordErrors takes the text alone and knows nothing of the flag.
        QTest::newRow("current password: one char")
            << "a" << true << QString() << QStringList{kLengthId, kCapitalId, kDigitId, kSpecialId};
        QTest::newRow("current password: empty")
            << "" << true << kRequiredId
            << QStringList{kLengthId, kCapitalId, kDigitId, kSpecialId};
        // Seven characters of which one is outside the basic plane: eight UTF-16 units.
        QTest::newRow("length in UTF-16 units")
            << u"Ab1!xy\U0001F600"_s << false << QString() << QStringList{};
    }
    void password() {
        QFETCH(QString, text);
        QFETCH(bool, isCurrentPassword);
        QFETCH(QString, message);
        QFETCH(QStringList, checklist);
        // value_or turns "no error" into the empty string that the table uses for a valid
        // password.
        QCOMPARE(validationText(CustomValidate::password(text, isCurrentPassword), indonesian())
                     .value_or(QString()),
                 message);
        QCOMPARE(validationTexts(CustomValidate::passwordErrors(text), indonesian()), checklist);
    }

    void categoryName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("15 chars") << u"x"_s.repeated(15) << QString();
        QTest::newRow("16 chars") << u"x"_s.repeated(16) << u"15/15"_s;
        // Blanks alone count as empty here, although validateNotNull accepts them.
        QTest::newRow("blanks only") << "   " << kRequiredId;
        QTest::newRow("empty") << "" << kRequiredId;
        // 1 + 14 + 1 = 16, so the length is taken with the outer blanks still on; trimming first
        // would leave 14 and let the name pass.
        QTest::newRow("blanks around count") << u" "_s + u"x"_s.repeated(14) + u" "_s << u"15/15"_s;
    }
    void categoryName() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(validationText(CustomValidate::category(text), indonesian()).value_or(QString()),
                 message);
    }

    // Only a text of length zero is missing to validateNotNull; two blanks pass.
    void requiredAcceptsBlanks() {
        QCOMPARE(validationText(CustomValidate::validateNotNull(u""_s), indonesian()), kRequiredId);
        QVERIFY(!validationText(CustomValidate::validateNotNull(u"  "_s), indonesian()));
    }

    void email_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "budi@toko.co.id" << true;
        QTest::newRow("dotted local") << "budi.santoso+promo@toko.id" << true;
        // The quotes are what allow the blank: the same kind of local part without them is refused
        // in "blank in local".
        QTest::newRow("quoted local") << "\"budi santoso\"@toko.id" << true;
        QTest::newRow("ip domain") << "budi@[192.168.1.10]" << true;
        QTest::newRow("no top level") << "budi@toko" << false;
        QTest::newRow("one-letter top level") << "budi@toko.i" << false;
        QTest::newRow("double dot") << "budi..s@toko.id" << false;
        QTest::newRow("blank in local") << "budi s@toko.id" << false;
        QTest::newRow("no at") << "budi.toko.id" << false;
        // In a QRegularExpression a plain $ also matches just before a final newline, so a pattern
        // anchored only that way would fail this row.
        QTest::newRow("trailing newline") << "budi@toko.id\n" << false;
        // The address must be the whole text; finding one somewhere inside is not enough.
        QTest::newRow("text around") << "mail budi@toko.id now" << false;
    }
    void email() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(!validationText(CustomValidate::validateEmail(text), indonesian()).has_value(),
                 valid);
    }

    // An empty address reports the missing field, not a malformed e-mail, so emptiness has to be
    // tested before the format.
    void emptyEmailIsRequired() {
        QCOMPARE(validationText(CustomValidate::validateEmail(u""_s), indonesian()), kRequiredId);
    }

    // Text counts as HTML once a < is followed anywhere later by a >. No tag name is needed, and
    // the order matters.
    void markup_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isHtml");
        QTest::newRow("tag inside") << "halo <b>kak</b>" << true;
        QTest::newRow("brackets alone") << "<>" << true;
        // The dot of a QRegularExpression does not match a newline by default, so a pattern built
        // on it needs care to keep this row true.
        QTest::newRow("across lines") << "a <\nb> c" << true;
        QTest::newRow("never closed") << "harga < 100 ya" << false;
        QTest::newRow("closing first") << "> a <" << false;
        QTest::newRow("plain") << "terima kasih" << false;
    }
    void markup() {
        QFETCH(QString, text);
        QFETCH(bool, isHtml);
        QCOMPARE(CustomValidate::isHTML(text), isHtml);
    }

    void looselyTypedValues_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("nullOrEmpty");
        QTest::addColumn<QString>("parsed");
        // QJsonObject::value gives Undefined for a key that is not there, so this row stands for a
        // missing field.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true << QString();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << true << QString();
        // The word "null" sent as text is treated like a real null: it counts as empty and parses
        // to an empty string.
        QTest::newRow("text null") << QJsonValue(u"null"_s) << true << QString();
        QTest::newRow("empty text") << QJsonValue(u""_s) << true << QString();
        // Zero, like false further down, is a real value: it is not empty and keeps its text form.
        QTest::newRow("zero") << QJsonValue(0) << false << u"0"_s;
        QTest::newRow("number") << QJsonValue(12.5) << false << u"12.5"_s;
        QTest::newRow("text") << QJsonValue(u"halo"_s) << false << u"halo"_s;
        QTest::newRow("flag") << QJsonValue(false) << false << u"false"_s;
        // Lists come out with a blank after the comma and no quotes around texts, unlike JSON,
        // which would give [1,"a"].
        QTest::newRow("list") << QJsonValue(QJsonArray{1, u"a"_s}) << false << u"[1, a]"_s;
    }
    void looselyTypedValues() {
        QFETCH(QJsonValue, value);
        QFETCH(bool, nullOrEmpty);
        QFETCH(QString, parsed);
        QCOMPARE(CustomValidate::nullOrEmpty(value), nullOrEmpty);
        QCOMPARE(CustomValidate::parseStringFromJson(value), parsed);
    }

    void linksInMessageText() {
        const QString text = u"Cek https://toko.example.id/p/12?ref=chat dan www.contoh.com, "
                             u"juga http:www.lama.id serta bukan.link"_s;
        QStringList links;
        auto it = CustomValidate::urlRegExp().globalMatch(text);
        while (it.hasNext())
            links << it.next().captured();
        QCOMPARE(links, (QStringList{u"https://toko.example.id/p/12?ref=chat"_s,
                                     u"www.contoh.com"_s, u"http:www.lama.id"_s}));
        // Case-sensitive: a scheme in capitals is not a link start.
        QVERIFY(!CustomValidate::urlRegExp().match(u"HTTPS://TOKO.ID"_s).hasMatch());
    }
};

PELNARI_TEST(CustomValidateTest)
#include "test_custom_validate.moc"

/*
 * Pins down what the enums turn into outside the code: their text form, their number, the label
 * shown in each language, and the values used in queries. The label and quick filter tests are
 * driven by data rows, and they cast plain numbers to enumerators, so the order of the enumerators
 * is part of what they check. The remaining tests compare single conversions directly, including
 * input that has no matching enumerator.
 */
#include "core/constants/enum_constans.h"
#include "core/constants/enums/data_status_enum.h"
#include "core/constants/enums/day_enum.h"
#include "core/constants/enums/menu_main_enum.h"
#include "core/constants/enums/menu_setting_enum.h"
#include "core/constants/enums/message_attachment_enum.h"
#include "core/constants/enums/quick_filter_buyer_enum.h"
#include "core/constants/enums/radio_value_enum.h"
#include "core/constants/enums/theme_setting_enum.h"
#include "core/constants/enums/voucher_filter_enum.h"
#include "feature/presentation/widgets/texts/enum_labels.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QTest>

class EnumerationsTest : public QObject {
    Q_OBJECT
private slots:
    void textFormAndPositions() {
        QCOMPARE(enumText(DataStatusEnum::idle), QStringLiteral("DataStatusEnum.idle"));
        QCOMPARE(enumName(ThemeSettingEnum::dark), QStringLiteral("dark"));
        // The numbers themselves are checked, so inserting or moving an enumerator ahead of these
        // breaks the test even when the names stay the same.
        QCOMPARE(static_cast<int>(ValidPasswordEnum::failure), 1);
        QCOMPARE(static_cast<int>(MessageAttachmentEnum::sticker), 8);
        MessageAttachmentEnum picked{};
        QVERIFY(enumFromIndex(2, picked));
        QCOMPARE(picked, MessageAttachmentEnum::image);
        // sticker sits at 8, so 9 is the first index past the end and -1 the last one before the
        // start; both are refused through the return value.
        QVERIFY(!enumFromIndex(9, picked));
        QVERIFY(!enumFromIndex(-1, picked));
    }

    // Each list stands in enumerator order, because labels() casts 0, 1, 2 and so on to the enum
    // and compares the lists position by position. Two swapped enumerators fail here even if both
    // labels exist.
    void labels_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("quickFilters");
        QTest::addColumn<QStringList>("tabletMenu");
        QTest::addColumn<QStringList>("settingMenu");
        QTest::addColumn<QStringList>("voucherFilters");
        QTest::addColumn<QString>("monday");
        QTest::newRow("id") << "id"
                            << QStringList{"Semua", "Negatif Sentimen", "Belum Dibaca",
                                           "Belum Dibalas", "Butuh Admin"}
                            << QStringList{"Manajemen Agen", "Channel", "Balasan Cepat",
                                           "Otomatisasi", "AI Chat Assistant"}
                            << QStringList{"Pesan", "Suara Notifikasi", "Tema", "Environment"}
                            << QStringList{"Sedang Berlangsung", "Akan Datang"} << "Senin";
        // The fifth quick filter is expected with the same text as in the id row, and so are
        // Channel, AI Chat Assistant and Environment.
        QTest::newRow("en") << "en"
                            << QStringList{"All", "Negative Sentiment", "Unread", "Unreply",
                                           "Butuh Admin"}
                            << QStringList{"Management Agent", "Channel", "Reply Quickly",
                                           "Automation", "AI Chat Assistant"}
                            << QStringList{"Message", "Sound Notification", "Theme", "Environment"}
                            << QStringList{"Ongoing", "Upcoming"} << "Monday";
        // The older ISO 639 code for Indonesian. The expected texts equal those of the id row, so
        // lookup has to treat both codes alike.
        QTest::newRow("legacy code in")
            << "in"
            << QStringList{"Semua", "Negatif Sentimen", "Belum Dibaca", "Belum Dibalas",
                           "Butuh Admin"}
            << QStringList{"Manajemen Agen", "Channel", "Balasan Cepat", "Otomatisasi",
                           "AI Chat Assistant"}
            << QStringList{"Pesan", "Suara Notifikasi", "Tema", "Environment"}
            << QStringList{"Sedang Berlangsung", "Akan Datang"} << "Senin";
    }
    void labels() {
        QFETCH(QString, language);
        QFETCH(QStringList, quickFilters);
        QFETCH(QStringList, tabletMenu);
        QFETCH(QStringList, settingMenu);
        QFETCH(QStringList, voucherFilters);
        QFETCH(QString, monday);
        const auto l10n = AppLocalizations::lookup(language);
        QStringList got;
        // The bound equals the length of the expected list: 5 here and for the tablet menu, 4 for
        // the settings menu. A new enumerator needs a higher bound and one more label in each data
        // row.
        for (int i = 0; i < 5; ++i)
            got << getString(static_cast<QuickFilterBuyerEnum>(i), *l10n);
        QCOMPARE(got, quickFilters);
        // The list is reused for the next enum; without this the second comparison would see ten
        // labels instead of five.
        got.clear();
        for (int i = 0; i < 5; ++i)
            got << getString(static_cast<MenuTabletEnum>(i), *l10n);
        QCOMPARE(got, tabletMenu);
        got.clear();
        for (int i = 0; i < 4; ++i)
            got << getString(static_cast<MenuSettingEnum>(i), *l10n);
        QCOMPARE(got, settingMenu);
        // The extra parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{getString(VoucherFilterEnum::ongoing, *l10n),
                              getString(VoucherFilterEnum::upcoming, *l10n)}),
                 voucherFilters);
        QCOMPARE(getString(DayEnum::monday, *l10n), monday);
    }

    void unsupportedLocaleIsAnError() {
        // A language without texts throws; it does not fall back to one of the known languages.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, AppLocalizations::lookup("fr"));
    }

    // The position is the enumerator's number, cast back in the test below. The filters use two
    // query fields: position 1 goes to sentiment, the other four go to status.
    void quickFilterValuesAndFields_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("all") << 0 << ""
                             << "status";
        QTest::newRow("negativeSentiment") << 1 << "negative"
                                           << "sentiment";
        QTest::newRow("unread") << 2 << "unread"
                                << "status";
        QTest::newRow("unReply") << 3 << "unreply"
                                 << "status";
        QTest::newRow("needAdmin") << 4 << "need_admin"
                                   << "status";
    }
    void quickFilterValuesAndFields() {
        QFETCH(int, position);
        QFETCH(QString, value);
        QFETCH(QString, field);
        const auto filter = static_cast<QuickFilterBuyerEnum>(position);
        QCOMPARE(filterValue(filter), value);
        QCOMPARE(queryField(filter), field);
    }

    void mappings() {
        // Days are numbered from 1 for monday to 7 for sunday, not from 0.
        QCOMPARE(dayNumber(DayEnum::monday), 1);
        QCOMPARE(dayNumber(DayEnum::sunday), 7);
        QCOMPARE(shareToValue(ShareToGroupValueEnum::onlyMe), QStringLiteral("me"));
        QCOMPARE(shareToValue(ShareToGroupValueEnum::group), QStringLiteral("group"));
        QCOMPARE(statusQuery(StatusChannel::all), QString());
        QCOMPARE(statusQuery(StatusChannel::issue), QStringLiteral("issue"));
        // Ids 1 and 3 have roles of their own, while the other numbers tried, 0 and 4, fall back
        // to agent.
        QVERIFY(roleFromId(1) == RoleUserEnum::superAdmin);
        QVERIFY(roleFromId(3) == RoleUserEnum::admin);
        QVERIFY(roleFromId(0) == RoleUserEnum::agent);
        QVERIFY(roleFromId(4) == RoleUserEnum::agent);
        // A missing id differs from an unmatched one: it gives no role at all, where 0 gives
        // agent.
        QVERIFY(!roleFromId(std::nullopt));
        QVERIFY(radioToFlag(RadioValueEnum::yes));
        QCOMPARE(radioFromFlag(false), RadioValueEnum::no);
    }
};

PELNARI_TEST(EnumerationsTest)
#include "test_enumerations.moc"

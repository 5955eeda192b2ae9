/*
 * Checks getOrderStatus against a table of order codes, each with its expected Indonesian and
 * English label. Every row runs once per language, with the localisation passed in explicitly, so
 * the language of the machine does not affect the result. Codes without a label are expected to
 * give an empty string and not the code itself.
 */
#include "feature/presentation/widgets/texts/order_status_label.h"
#include "l10n/app_localizations.h"
#include "support/test_registry.h"

#include <QTest>

class OrderStatusLabelTest : public QObject {
    Q_OBJECT
private slots:
    // The labels are written out here and not taken from the localisation, so a changed
    // translation fails its row until the table is changed with it.
    void labelsInBothLanguages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("indonesian");
        QTest::addColumn<QString>("english");
        QTest::newRow("created") << "CREATED"
                                 << "Dibuat"
                                 << "Created";
        QTest::newRow("process") << "PROCESS"
                                 << "Diproses"
                                 << "Processed";
        QTest::newRow("picked") << "PICKED"
                                << "Diambil"
                                << "Taken";
        QTest::newRow("packed") << "PACKED"
                                << "Dikemas"
                                << "Packed";
        QTest::newRow("shipped") << "SHIPPED"
                                 << "Dikirim"
                                 << "Sent";
        QTest::newRow("finish") << "FINISH"
                                << "Selesai"
                                << "Completed";
        QTest::newRow("cancelled") << "CANCELLED"
                                   << "Dibatalkan"
                                   << "Canceled";
        // Both languages expect the same word for this code.
        QTest::newRow("returned") << "RETURNED"
                                  << "Retur"
                                  << "Retur";
        // Matching is case-sensitive: "SHIPPED" has a label, "shipped" has none.
        QTest::newRow("lower case") << "shipped"
                                    << ""
                                    << "";
        // An unlisted code gives an empty label in both languages, as does the empty code below;
        // neither is an error.
        QTest::newRow("unknown") << "LOST"
                                 << ""
                                 << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }

    void labelsInBothLanguages() {
        QFETCH(QString, code);
        QFETCH(QString, indonesian);
        QFETCH(QString, english);
        // The lookup result is dereferenced at once, so both "id" and "en" must be known to it.
        QCOMPARE(getOrderStatus(*AppLocalizations::lookup(QStringLiteral("id")), code), indonesian);
        QCOMPARE(getOrderStatus(*AppLocalizations::lookup(QStringLiteral("en")), code), english);
    }
};

PELNARI_TEST(OrderStatusLabelTest)
#include "test_order_status_label.moc"

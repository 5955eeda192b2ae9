#include "feature/data/repositories/backend_url_rule.h"
#include "support/test_registry.h"

#include <QTest>

// Which backend addresses from the secret store the client may take, and in which form.
class BackendUrlRuleTest : public QObject {
    Q_OBJECT
private slots:
    void acceptedAddressesEndInSlash_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accepted");
        QTest::newRow("https") << "https://api.example.com/"
                               << "https://api.example.com/";
        QTest::newRow("no slash") << "https://api.example.com"
                                  << "https://api.example.com/";
        QTest::newRow("path") << "https://api.example.com/chat/v2"
                              << "https://api.example.com/chat/v2/";
        QTest::newRow("port, blanks") << "  https://api.example.com:8443/ "
                                      << "https://api.example.com:8443/";
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8787"
                                        << "http://127.0.0.1:8787/";
        QTest::newRow("http 127.x") << "http://127.8.9.1/"
                                    << "http://127.8.9.1/";
        QTest::newRow("http localhost") << "http://localhost:9/"
                                        << "http://localhost:9/";
        QTest::newRow("http ::1") << "http://[::1]:9"
                                  << "http://[::1]:9/";
    }
    void acceptedAddressesEndInSlash() {
        QFETCH(QString, text);
        QFETCH(QString, accepted);
        const std::optional<QUrl> url = acceptedBackendUrl(text);
        QVERIFY(url);
        QCOMPARE(url->toString(), accepted);
    }

    void otherAddressesAreRefusedWithoutQuotingThem_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain http elsewhere") << "http://api.example.com/";
        QTest::newRow("http to a look-alike host") << "http://127.0.0.1.example.com/";
        QTest::newRow("http to localhost look-alike") << "http://localhost.example.com/";
        QTest::newRow("http to a private address") << "http://10.0.0.5/";
        QTest::newRow("other scheme") << "ftp://api.example.com/";
        QTest::newRow("no scheme") << "api.example.com/";
        QTest::newRow("no host") << "https:///chat/";
        QTest::newRow("empty") << "";
        QTest::newRow("user name") << "https://admin:hunter2@api.example.com/";
        QTest::newRow("query") << "https://api.example.com/?key=secret";
        QTest::newRow("fragment") << "https://api.example.com/#top";
        QTest::newRow("junk") << "https://exa mple.com/";
    }
    void otherAddressesAreRefusedWithoutQuotingThem() {
        QFETCH(QString, text);
        QString reason;
        QVERIFY(!acceptedBackendUrl(text, &reason));
        QVERIFY(!reason.isEmpty());
        if (!text.isEmpty())
            QVERIFY(!reason.contains(text));
        QVERIFY(!reason.contains(QStringLiteral("hunter2")));
    }
};

PELNARI_TEST(BackendUrlRuleTest)
#include "test_backend_url_rule.moc"

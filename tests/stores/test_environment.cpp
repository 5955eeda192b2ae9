/*
 * Checks how deployment settings are gathered from environment variables and an ini file, and how
 * Environment takes them over at start. The reading tests pass in their own variables and file
 * path, so the result does not hang on the machine's real environment. The Environment tests run
 * initial() over the local stores fixture, whose in-memory secure store can be filled beforehand
 * or made unavailable. Both work on the object from Environment::instance(), not on one of their
 * own.
 */
#include "core/configs/deployment_settings.h"
#include "core/configs/environment.h"
#include "core/constants/secure_storage_keys.h"
#include "local_stores_fixture.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class EnvironmentTest : public QObject {
    Q_OBJECT
private slots:
    // Covers a value in both sources, one in the file alone, one in the variables alone, one set
    // but empty, and one in neither.
    void deploymentSettingsComeFromVariablesThenTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("pelnari.ini"));
        {
            // QSettings writes its pending values at the latest when destroyed, so the block must
            // end before the file is read.
            QSettings ini(file, QSettings::IniFormat);
            // The file key is the variable's name without its prefix, in lower case, under the
            // deployment group: PELNARI_BACKEND_URL pairs with deployment/backend_url.
            ini.setValue(QStringLiteral("deployment/backend_url"),
                         QStringLiteral("https://file.example/"));
            ini.setValue(QStringLiteral("deployment/secret_store_host"),
                         QStringLiteral("vault.file.example"));
            ini.setValue(QStringLiteral("deployment/help_guide_url"),
                         QStringLiteral("https://guide.file.example/"));
        }
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("PELNARI_BACKEND_URL"),
                         QStringLiteral("https://env.example/"));
        variables.insert(QStringLiteral("PELNARI_SECRET_STORE_TOKEN"), QStringLiteral("hvs.x"));
        // A variable that is set but empty counts as missing, just like the probe address, which
        // is set nowhere.
        variables.insert(QStringLiteral("PELNARI_CRASH_REPORT_DSN"), QString());

        const DeploymentSettings settings = DeploymentSettings::read(variables, file);
        QCOMPARE(settings.backendBaseUrl, QStringLiteral("https://env.example/"));
        QCOMPARE(settings.secretStoreHost, QStringLiteral("vault.file.example"));
        QCOMPARE(settings.secretStoreToken, QStringLiteral("hvs.x"));
        QCOMPARE(settings.helpGuideUrl, QStringLiteral("https://guide.file.example/"));
        // The comparison covers order as well as content, and settings are reported by variable
        // name even though the file could supply them too.
        QCOMPARE(settings.missing(),
                 (QStringList{QStringLiteral("PELNARI_CRASH_REPORT_DSN"),
                              QStringLiteral("PELNARI_CONNECTIVITY_PROBE_URL")}));
        // With no variables and no such file, read() still returns settings, and every required
        // one is reported as missing.
        QCOMPARE(
            DeploymentSettings::read({}, dir.filePath(QStringLiteral("none.ini"))).missing().size(),
            5);
    }

    // A guide page is kept only as an absolute https address with a host; anything else is
    // dropped with a warning that names the setting, not its value.
    void guidePagesAreAbsoluteHttpsOnly_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("kept");
        // Query and fragment belong to the address and must come through unchanged.
        QTest::newRow("https") << u"https://guide.example/shopee?utm=chat#top"_s << true;
        // Blanks around the address are trimmed off rather than making it invalid.
        QTest::newRow("blanks around") << u"  https://guide.example/a  "_s << true;
        // An unset page is dropped silently; the warning is for values that are present but
        // refused.
        QTest::newRow("unset") << QString() << false;
        QTest::newRow("plain http") << u"http://guide.example/a"_s << false;
        QTest::newRow("relative") << u"/guides/shopee"_s << false;
        QTest::newRow("no host") << u"https:///guides"_s << false;
        QTest::newRow("a local file") << u"file:///tmp/guide.html"_s << false;
        QTest::newRow("script") << u"javascript:alert(1)"_s << false;
        // An https address with a host is still refused when it carries a user name and password.
        QTest::newRow("user name") << u"https://user:pw@guide.example/"_s << false;
        QTest::newRow("invalid") << u"https://guide example/%zz"_s << false;
    }
    void guidePagesAreAbsoluteHttpsOnly() {
        QFETCH(QString, value);
        QFETCH(bool, kept);
        QProcessEnvironment variables;
        variables.insert(u"PELNARI_GUIDE_LAZADA_NARROW_URL"_s, value);
        // Must come before read(), which logs the warning. QTest fails the test if an announced
        // message never arrives, so this also proves that the warning is given, with exactly this
        // text and without the refused value.
        if (!kept && !value.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg,
                "ignored PELNARI_GUIDE_LAZADA_NARROW_URL: not an absolute https address");
        const GuidePages guides = DeploymentSettings::read(variables, QString()).guides;
        QCOMPARE(guides.lazadaNarrow, kept ? value.trimmed() : QString());
        // The narrow page does not fill in for the wide one.
        QVERIFY(guides.lazadaWide.isEmpty());
    }

    // Each page has its own variable and key in the file; a variable wins over the file.
    void guidePagesComeFromVariablesThenTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"pelnari.ini"_s);
        {
            QSettings ini(file, QSettings::IniFormat);
            // The name without "narrow" feeds the wide page: guide_shopee_url ends up in
            // shopeeWide. This page is also set as a variable below, to show which source wins.
            ini.setValue(u"deployment/guide_shopee_url"_s, u"https://file.example/shopee"_s);
            ini.setValue(u"deployment/guide_tiktok_shop_narrow_url"_s,
                         u"https://file.example/tiktok"_s);
            ini.setValue(u"deployment/guide_phone_class_url"_s, u"https://file.example/phone"_s);
        }
        QProcessEnvironment variables;
        variables.insert(u"PELNARI_GUIDE_SHOPEE_URL"_s, u"https://env.example/shopee"_s);
        variables.insert(u"PELNARI_GUIDE_DESKTOP_CLASS_URL"_s, u"https://env.example/desk"_s);
        const DeploymentSettings settings = DeploymentSettings::read(variables, file);
        const GuidePages& guides = settings.guides;
        QCOMPARE(guides.shopeeWide, u"https://env.example/shopee"_s);
        QCOMPARE(guides.tikTokShopNarrow, u"https://file.example/tiktok"_s);
        QCOMPARE(guides.phoneAppClass, u"https://file.example/phone"_s);
        QCOMPARE(guides.desktopClass, u"https://env.example/desk"_s);
        // No page borrows from its counterpart: shopeeNarrow stays empty though shopeeWide is set,
        // and tikTokShopWide stays empty though the narrow page is set.
        QVERIFY(guides.shopeeNarrow.isEmpty() && guides.tokopediaWide.isEmpty() &&
                guides.tokopediaNarrow.isEmpty() && guides.lazadaWide.isEmpty() &&
                guides.tikTokShopWide.isEmpty());
        // Optional: never among the missing settings.
        QCOMPARE(settings.missing().size(), 5);
    }

    // A stored choice of an earlier version is dropped; a stored custom host stays.
    void initialConfiguresProduction() {
        LocalStoresFixture stores;
        // Both values go straight into the secure store before initial() runs, as if left there by
        // an earlier run.
        stores.secure.values.insert(SecureStorageKeys::environmentName, QStringLiteral("staging"));
        stores.secure.values.insert(SecureStorageKeys::hostUrl, QStringLiteral("https://own/"));
        DeploymentSettings settings;
        settings.backendBaseUrl = QStringLiteral("https://api.example/");
        settings.crashReportDsn = QStringLiteral("https://key@ingest.example/1");
        settings.secretStoreHost = QStringLiteral("vault.example");
        settings.secretStoreToken = QStringLiteral("hvs.token");

        Environment& environment = Environment::instance();
        awaitTask(environment.initial(*stores.local, settings));

        QVERIFY(!stores.secure.values.contains(SecureStorageKeys::environmentName));
        QCOMPARE(stores.secure.values.value(SecureStorageKeys::hostUrl),
                 QStringLiteral("https://own/"));
        QCOMPARE(environment.name(), QStringLiteral("production"));
        QCOMPARE(environment.appHostUrl(), settings.backendBaseUrl);
        QCOMPARE(environment.appTitle(), QStringLiteral("Pelnari Chat"));
        QCOMPARE(environment.sentryDsn(), settings.crashReportDsn);
        QCOMPARE(environment.urlVault(), settings.secretStoreHost);
        // The last part of the path is the environment's name.
        QCOMPARE(environment.pathVault(), QStringLiteral("v1/secret/data/production"));
        QCOMPARE(environment.tokenVault(), settings.secretStoreToken);
    }

    void initialEndsInProductionWithoutASecureStore() {
        LocalStoresFixture stores;
        // Reading or removing stored values cannot work now, and the settings passed in are empty
        // as well. initial() must still complete, since an exception leaving awaitTask would fail
        // the test.
        stores.secure.available = false;
        awaitTask(Environment::instance().initial(*stores.local, DeploymentSettings{}));
        QCOMPARE(Environment::instance().name(), QStringLiteral("production"));
    }
};

PELNARI_TEST(EnvironmentTest)
#include "test_environment.moc"

/*
 * Writes the input to a settings file, reads it back through DeploymentSettings::read and checks
 * what comes out. The backend address and the report DSN go through their own parsers, which may
 * refuse them; properties are checked only on what was accepted. Guide pages have no such second
 * step here, so each one that read kept must already be a usable address.
 */
#include "core/configs/deployment_settings.h"
#include "core/services/crash_reports/crash_report_dsn.h"
#include "core/utils/launch_url.h"
#include "feature/data/repositories/backend_url_rule.h"
#include "fuzz_target.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

// The settings file beside the program (the input as its bytes), read with an empty
// environment, and each value through the rule that later takes it in.
PELNARI_FUZZ_TARGET(deployment_settings) {
    // Static, so one folder serves all runs of the process and is not created anew for each input.
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pelnari.ini"));
    {
        QFile file(path);
        // Truncating removes the previous input, whose tail would otherwise remain behind a
        // shorter one. The enclosing block closes the file, so its bytes are on disk before read
        // opens it.
        fuzz::check(file.open(QIODevice::WriteOnly | QIODevice::Truncate),
                    "cannot write the settings file");
        file.write(input.data(), input.size());
    }
    // The empty environment leaves the file as the source under test, so variables set on the
    // machine cannot change a result.
    const DeploymentSettings settings = DeploymentSettings::read(QProcessEnvironment(), path);
    for (const QString& value :
         {settings.backendBaseUrl, settings.crashReportDsn, settings.secretStoreHost,
          settings.secretStoreToken, settings.connectivityProbeUrl, settings.helpGuideUrl})
        fuzz::check(value == value.trimmed(), "a setting keeps surrounding blanks");

    QString reason;
    // A refused address skips the block and is no failure.
    if (const auto url = acceptedBackendUrl(settings.backendBaseUrl, &reason)) {
        fuzz::check(url->isValid(), "an accepted backend address is invalid");
        // The slash matters when relative paths are resolved: "account" against "/v1/" gives
        // "/v1/account", against "/v1" just "/account".
        fuzz::check(url->path().endsWith(QLatin1Char('/')), "an accepted backend address "
                                                            "does not end in a slash");
        fuzz::check(url->query().isEmpty() && url->fragment().isEmpty() &&
                        url->userInfo().isEmpty(),
                    "an accepted backend address carries a query, fragment or user");
    }
    if (const auto dsn = CrashReportDsn::parse(settings.crashReportDsn))
        fuzz::check(dsn->storeUrl.isValid(), "a parsed report address is invalid");
    (void)QUrl(settings.connectivityProbeUrl).isValid();
    (void)isLaunchableUrl(QUrl(settings.helpGuideUrl));
    const GuidePages& guides = settings.guides;
    for (const QString& page :
         {guides.shopeeWide, guides.shopeeNarrow, guides.tokopediaWide, guides.tokopediaNarrow,
          guides.lazadaWide, guides.lazadaNarrow, guides.tikTokShopWide, guides.tikTokShopNarrow,
          guides.desktopClass, guides.phoneAppClass}) {
        // An empty page means none was kept, which is allowed.
        if (page.isEmpty())
            continue;
        // Strict mode does not repair mistakes, so a malformed page turns invalid and fails the
        // check below.
        const QUrl url(page, QUrl::StrictMode);
        fuzz::check(url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
                        isLaunchableUrl(url),
                    "a kept guide page is not an absolute https address");
    }
    (void)settings.missing();
}

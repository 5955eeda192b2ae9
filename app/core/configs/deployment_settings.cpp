/*
 * Collects the deployment settings from the process environment, with an ini file as the fallback
 * for each value. load() supplies the real sources to read(), which takes both as parameters and
 * so can run on others. Two tables tie a variable and a file key to the member they fill; the
 * first also drives missing(), so what is read and what is reported cannot drift apart. Guide
 * addresses pass one more check before they are stored.
 */
#include "core/configs/deployment_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QUrl>
#include <array>

Q_LOGGING_CATEGORY(lcDeploymentSettings, "pelnari.deployment")

namespace {

// A text setting: its variable, its key in the file, and where it goes.
template <typename Holder>
struct EntryOf {
    const char* variable;
    const char* fileKey;
    // A pointer to member lets one row serve both directions: read() writes through
    // settings.*entry.field and missing() reads through this->*entry.field.
    QString Holder::*field;
};
using Entry = EntryOf<DeploymentSettings>;
using GuideEntry = EntryOf<GuidePages>;

// A row added here is both read and reported by missing(), so optional values stay out. The array
// size must match the rows: a larger one leaves entries with null names, a smaller one does not
// compile.
constexpr std::array<Entry, 5> entries{{
    {"PELNARI_BACKEND_URL", "deployment/backend_url", &DeploymentSettings::backendBaseUrl},
    {"PELNARI_CRASH_REPORT_DSN", "deployment/crash_report_dsn",
     &DeploymentSettings::crashReportDsn},
    {"PELNARI_SECRET_STORE_HOST", "deployment/secret_store_host",
     &DeploymentSettings::secretStoreHost},
    {"PELNARI_SECRET_STORE_TOKEN", "deployment/secret_store_token",
     &DeploymentSettings::secretStoreToken},
    {"PELNARI_CONNECTIVITY_PROBE_URL", "deployment/connectivity_probe_url",
     &DeploymentSettings::connectivityProbeUrl},
}};

// These rows are optional: missing() does not walk this table, and an unset page simply stays
// empty.
constexpr std::array<GuideEntry, 10> guideEntries{{
    {"PELNARI_GUIDE_SHOPEE_URL", "deployment/guide_shopee_url", &GuidePages::shopeeWide},
    {"PELNARI_GUIDE_SHOPEE_NARROW_URL", "deployment/guide_shopee_narrow_url",
     &GuidePages::shopeeNarrow},
    {"PELNARI_GUIDE_TOKOPEDIA_URL", "deployment/guide_tokopedia_url", &GuidePages::tokopediaWide},
    {"PELNARI_GUIDE_TOKOPEDIA_NARROW_URL", "deployment/guide_tokopedia_narrow_url",
     &GuidePages::tokopediaNarrow},
    {"PELNARI_GUIDE_LAZADA_URL", "deployment/guide_lazada_url", &GuidePages::lazadaWide},
    {"PELNARI_GUIDE_LAZADA_NARROW_URL", "deployment/guide_lazada_narrow_url",
     &GuidePages::lazadaNarrow},
    {"PELNARI_GUIDE_TIKTOK_SHOP_URL", "deployment/guide_tiktok_shop_url",
     &GuidePages::tikTokShopWide},
    {"PELNARI_GUIDE_TIKTOK_SHOP_NARROW_URL", "deployment/guide_tiktok_shop_narrow_url",
     &GuidePages::tikTokShopNarrow},
    {"PELNARI_GUIDE_DESKTOP_CLASS_URL", "deployment/guide_desktop_class_url",
     &GuidePages::desktopClass},
    {"PELNARI_GUIDE_PHONE_CLASS_URL", "deployment/guide_phone_class_url",
     &GuidePages::phoneAppClass},
}};

// Guide pages leave the program in the system browser: an absolute https address with a host
// and no user name. The log names the setting, not its value.
QString acceptedGuideUrl(const QString& value, const char* variable) {
    // An unset page is normal, so it returns before the warning below.
    if (value.isEmpty())
        return {};
    const QUrl url(value, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
        url.userInfo().isEmpty())
        return value;
    qCWarning(lcDeploymentSettings).noquote()
        << QStringLiteral("ignored %1: not an absolute https address").arg(QLatin1String(variable));
    return {};
}

} // namespace

DeploymentSettings DeploymentSettings::load() {
    return read(QProcessEnvironment::systemEnvironment(), settingsFilePath());
}

QString DeploymentSettings::settingsFilePath() {
    // applicationDirPath() needs a live QCoreApplication, so load() must not run before one is
    // constructed.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pelnari.ini"));
}

DeploymentSettings DeploymentSettings::read(const QProcessEnvironment& environment,
                                            const QString& settingsFilePath) {
    DeploymentSettings settings;
    std::unique_ptr<QSettings> file;
    // Without a file the pointer stays null, and each fallback below tests it, so the environment
    // alone decides.
    if (QFileInfo::exists(settingsFilePath))
        file = std::make_unique<QSettings>(settingsFilePath, QSettings::IniFormat);
    for (const Entry& entry : entries) {
        // Trimming comes before the empty test, so a variable holding only spaces counts as unset
        // and the file is consulted.
        QString value = environment.value(QLatin1String(entry.variable)).trimmed();
        if (value.isEmpty() && file)
            value = file->value(QLatin1String(entry.fileKey)).toString().trimmed();
        settings.*entry.field = value;
    }
    QString loopbackHttp =
        environment.value(QStringLiteral("PELNARI_SECRET_STORE_LOOPBACK_HTTP")).trimmed();
    if (loopbackHttp.isEmpty() && file)
        loopbackHttp = file->value(QStringLiteral("deployment/secret_store_loopback_http"))
                           .toString()
                           .trimmed();
    // Read apart from the entries table because it is optional: missing() would otherwise name it.
    settings.helpGuideUrl = environment.value(QStringLiteral("PELNARI_HELP_GUIDE_URL")).trimmed();
    if (settings.helpGuideUrl.isEmpty() && file)
        settings.helpGuideUrl =
            file->value(QStringLiteral("deployment/help_guide_url")).toString().trimmed();
    settings.videoCodecHelpUrl =
        environment.value(QStringLiteral("PELNARI_VIDEO_CODEC_HELP_URL")).trimmed();
    if (settings.videoCodecHelpUrl.isEmpty() && file)
        settings.videoCodecHelpUrl =
            file->value(QStringLiteral("deployment/video_codec_help_url")).toString().trimmed();
    // Only "1" or "true" in any letter case turns the switch on; "yes", "0" and an unset value all
    // leave it off.
    settings.secretStoreLoopbackHttp =
        loopbackHttp == QLatin1String("1") ||
        loopbackHttp.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    // Same lookup order as the loop above. It captures the environment and the file by reference,
    // so it must not outlive this call.
    const auto settingText = [&](const char* variable, const char* fileKey) {
        QString value = environment.value(QLatin1String(variable)).trimmed();
        if (value.isEmpty() && file)
            value = file->value(QLatin1String(fileKey)).toString().trimmed();
        return value;
    };
    settings.installerPublisher =
        settingText("PELNARI_INSTALLER_PUBLISHER", "deployment/installer_publisher");
    const QString installerHttp =
        settingText("PELNARI_INSTALLER_LOOPBACK_HTTP", "deployment/installer_loopback_http");
    settings.installerLoopbackHttp =
        installerHttp == QLatin1String("1") ||
        installerHttp.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    for (const GuideEntry& entry : guideEntries)
        settings.guides.*entry.field =
            acceptedGuideUrl(settingText(entry.variable, entry.fileKey), entry.variable);
    return settings;
}

// Returns variable names in table order, never values, so the result can be logged. With only the
// backend address set it lists the other four.
QStringList DeploymentSettings::missing() const {
    QStringList names;
    for (const Entry& entry : entries)
        if ((this->*entry.field).isEmpty())
            names.append(QLatin1String(entry.variable));
    return names;
}

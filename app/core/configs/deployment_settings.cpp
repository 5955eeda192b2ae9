#include "core/configs/deployment_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <array>

namespace {

struct Entry {
    const char* variable;
    const char* fileKey;
    QString DeploymentSettings::*field;
};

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

} // namespace

DeploymentSettings DeploymentSettings::load() {
    return read(QProcessEnvironment::systemEnvironment(), settingsFilePath());
}

QString DeploymentSettings::settingsFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pelnari.ini"));
}

DeploymentSettings DeploymentSettings::read(const QProcessEnvironment& environment,
                                            const QString& settingsFilePath) {
    DeploymentSettings settings;
    std::unique_ptr<QSettings> file;
    if (QFileInfo::exists(settingsFilePath))
        file = std::make_unique<QSettings>(settingsFilePath, QSettings::IniFormat);
    for (const Entry& entry : entries) {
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
    settings.helpGuideUrl = environment.value(QStringLiteral("PELNARI_HELP_GUIDE_URL")).trimmed();
    if (settings.helpGuideUrl.isEmpty() && file)
        settings.helpGuideUrl =
            file->value(QStringLiteral("deployment/help_guide_url")).toString().trimmed();
    settings.videoCodecHelpUrl =
        environment.value(QStringLiteral("PELNARI_VIDEO_CODEC_HELP_URL")).trimmed();
    if (settings.videoCodecHelpUrl.isEmpty() && file)
        settings.videoCodecHelpUrl =
            file->value(QStringLiteral("deployment/video_codec_help_url")).toString().trimmed();
    settings.secretStoreLoopbackHttp =
        loopbackHttp == QLatin1String("1") ||
        loopbackHttp.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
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
    return settings;
}

QStringList DeploymentSettings::missing() const {
    QStringList names;
    for (const Entry& entry : entries)
        if ((this->*entry.field).isEmpty())
            names.append(QLatin1String(entry.variable));
    return names;
}

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Values supplied when the app is installed, never written into the source: from environment
// variables (PELNARI_BACKEND_URL, ...) or from the [deployment] group of "pelnari.ini" beside
// the program; a variable wins over the file. Unset values stay empty. Two of them are
// secrets: nothing here logs a value.
// Optional integration guides that the store connect and re-authorisation dialogs link to:
// per marketplace one page for wide windows and one for phones, and the product's desktop and
// phone-app class pages for the back-office connect dialog. Only absolute https addresses are
// kept; an unset page leaves its link out.
struct GuidePages {
    QString shopeeWide;
    QString shopeeNarrow;
    QString tokopediaWide;
    QString tokopediaNarrow;
    QString lazadaWide;
    QString lazadaNarrow;
    QString tikTokShopWide;
    QString tikTokShopNarrow;
    QString desktopClass;
    QString phoneAppClass;
};

struct DeploymentSettings {
    QString backendBaseUrl;
    QString crashReportDsn;
    QString secretStoreHost;
    QString secretStoreToken;
    QString connectivityProbeUrl;
    // Tests and the demo only: the secret store is asked over plain http when its host is this
    // machine (PELNARI_SECRET_STORE_LOOPBACK_HTTP=1). Every other host is asked over https.
    bool secretStoreLoopbackHttp = false;
    // Optional: the web address of the desktop help guide (PELNARI_HELP_GUIDE_URL).
    QString helpGuideUrl;
    // Optional: the web page about video codecs that the video failure dialog links to
    // (PELNARI_VIDEO_CODEC_HELP_URL).
    QString videoCodecHelpUrl;
    // The publisher an installer's code signature must name before the self-update starts it
    // (PELNARI_INSTALLER_PUBLISHER); without one no installer is started.
    QString installerPublisher;
    // Tests and the demo only: installers are fetched over plain http when the address names
    // this machine (PELNARI_INSTALLER_LOOPBACK_HTTP=1). Every other address must be https.
    bool installerLoopbackHttp = false;
    // PELNARI_GUIDE_*_URL; a value that is not an absolute https address is logged by name
    // and dropped.
    GuidePages guides;

    // The settings of this process: its environment and the file beside the program.
    static DeploymentSettings load();
    static DeploymentSettings read(const QProcessEnvironment& environment,
                                   const QString& settingsFilePath);
    static QString settingsFilePath();

    // Names of the environment variables whose value is missing; optional switches are not
    // named.
    QStringList missing() const;
};

/*
 * Checks the small jobs done at startup: forgetting the update prompt, reading the version,
 * registering the pnchat link scheme and picking a video backend. The cases work on temporary
 * folders, a recording registrar and values passed in as arguments, and the table-driven ones pair
 * a _data function with the slot that fetches its rows. PackageVersion::instance() is shared by
 * the whole process, so the case that reads it needs to find it still unread.
 */
#include "core/platform/desktop_entry_scheme_registrar.h"
#include "core/platform/video_backend.h"
#include "core/services/local/preference_store.h"
#include "core/services/package_version.h"
#include "core/services/update/update_prompt_memory.h"
#include "main/steps/startup_steps.h"
#include "support/test_registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

namespace {

// Stands in for the system's scheme registration: it keeps what it was asked to register and, once
// refuses is set, fails like a registry that cannot be written.
class RecordingSchemeRegistrar : public UrlSchemeRegistrar {
public:
    QList<std::pair<QString, QString>> registered;
    bool refuses = false;

    void registerScheme(const QString& scheme, const QString& programPath) override {
        // Stored before the throw, so a refused attempt still counts; the test expects two entries
        // from one accepted and one refused call.
        registered.append({scheme, programPath});
        if (refuses)
            throw std::runtime_error("registry is read-only");
    }
};

QString readText(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty text, so a missing file shows up as a failed
    // content check.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void touch(const QString& path) {
    QFile file(path);
    // Opening for writing is enough to create the empty file. A failure here marks the test as
    // failed but returns from this helper only.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class StartupStepsTest : public QObject {
    Q_OBJECT
private slots:
    // Every start may prompt again; the user's other preferences stay.
    void updatePromptResetForgetsOnlyThePromptState() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        {
            // The inner scope destroys this writer, which saves the four keys to prefs.ini before
            // the store opens the same file.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(UpdatePromptMemory::skippedVersionKey, QStringLiteral("1.4.0"));
            settings.setValue(UpdatePromptMemory::lastPromptTimeKey, QStringLiteral("1765700000"));
            settings.setValue(UpdatePromptMemory::lastPromptVersionKey, QStringLiteral("1.4.0"));
            settings.setValue(QStringLiteral("themeMode"), QStringLiteral("dark"));
        }
        PreferenceStore preferences(std::make_unique<QSettings>(path, QSettings::IniFormat));
        clearUpdatePrompt(preferences);

        QSettings after(path, QSettings::IniFormat);
        // Comparing the whole key list catches both a prompt key left behind and a preference lost
        // by mistake.
        QCOMPARE(after.allKeys(), QStringList{QStringLiteral("themeMode")});
    }

    void versionDropsTheBuildNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("with build") << "1.4.2+17"
                                    << "1.4.2";
        QTest::newRow("plain") << "1.4.2"
                               << "1.4.2";
        QTest::newRow("empty") << ""
                               << "";
    }

    void versionDropsTheBuildNumber() {
        QFETCH(QString, text);
        QFETCH(QString, version);
        QCOMPARE(PackageVersion::withoutBuildNumber(text), version);
    }

    void versionIsReadFromTheBuild() {
        // Nothing is known before read(); an earlier read in the same process would make this
        // check fail.
        QCOMPARE(PackageVersion::instance().version(), QString());
        PackageVersion::instance().read();
        // The pattern is anchored at both ends, so a version that kept a build suffix such as +17
        // would not match.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))
                    .match(PackageVersion::instance().version())
                    .hasMatch());
    }

    void schemeRegistrationNamesPnchatAndNeverStopsTheStart() {
        RecordingSchemeRegistrar registrar;
        registerPnchatScheme(registrar, QStringLiteral("/opt/pelnari/pelnari_chat"));
        // The second call meets a registrar that throws. Reaching the comparison below shows that
        // registerPnchatScheme kept the exception to itself.
        registrar.refuses = true;
        registerPnchatScheme(registrar, QStringLiteral("/opt/pelnari/pelnari_chat"));
        const std::pair<QString, QString> expected{QStringLiteral("pnchat"),
                                                   QStringLiteral("/opt/pelnari/pelnari_chat")};
        QCOMPARE(registrar.registered, (QList{expected, expected}));
    }

    void desktopEntryHandlesTheScheme() {
        QTemporaryDir dataHome;
        // The folder is not created here, so the registrar has to make it before it can write the
        // entry.
        const QString folder = dataHome.filePath(QStringLiteral("applications"));
        DesktopEntrySchemeRegistrar registrar(folder);
        registrar.registerScheme(QStringLiteral("pnchat"),
                                 QStringLiteral("/opt/Pelnari Chat/pelnari_chat"));
        // Registering again must replace the entry rather than add a second file, as the exact
        // file list below checks.
        registrar.registerScheme(QStringLiteral("pnchat"),
                                 QStringLiteral("/opt/Pelnari Chat/pelnari_chat"));

        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 QStringList{QStringLiteral("pelnari-chat-pnchat-handler.desktop")});
        const QString entry =
            readText(folder + QStringLiteral("/pelnari-chat-pnchat-handler.desktop"));
        QVERIFY(entry.startsWith(QLatin1String("[Desktop Entry]\n")));
        // The line breaks on both sides make these checks match whole lines, not a part of a
        // longer one.
        QVERIFY(entry.contains(QLatin1String("\nMimeType=x-scheme-handler/pnchat;\n")));
        // The program path contains a space and so stands in quotes, while %u, which the desktop
        // replaces with the opened link, stays outside them.
        QVERIFY(entry.contains(QLatin1String("\nExec=\"/opt/Pelnari Chat/pelnari_chat\" %u\n")));
        QVERIFY(entry.contains(QLatin1String("\nNoDisplay=true\n")));
    }

    void execArgumentQuotesAsDesktopEntriesAsk_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("argument");
        QTest::newRow("plain") << "/opt/pelnari/pelnari_chat"
                               << "/opt/pelnari/pelnari_chat";
        QTest::newRow("space") << "/opt/Pelnari Chat/app"
                               << "\"/opt/Pelnari Chat/app\"";
        // A dollar sign gets a backslash for the quoted argument, and that backslash is doubled
        // for the entry's string value. A percent sign is doubled so that it is not taken for a
        // field code.
        QTest::newRow("dollar and percent") << "/home/a$b/100%/app"
                                            << "\"/home/a\\\\$b/100%%/app\"";
        // The same two rounds of escaping turn a quote into two backslashes and a quote, and a
        // single backslash into four.
        QTest::newRow("quote and backslash") << "/x/\"q\"\\y"
                                             << "\"/x/\\\\\"q\\\\\"\\\\\\\\y\"";
    }

    void execArgumentQuotesAsDesktopEntriesAsk() {
        QFETCH(QString, path);
        QFETCH(QString, argument);
        QCOMPARE(DesktopEntrySchemeRegistrar::execArgument(path), argument);
    }

    void applicationsFolderFollowsXdgDataHome_data() {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("set") << "/srv/data"
                             << "/srv/data/applications";
        // Empty text stands for a variable that is not set at all: the test below then leaves
        // XDG_DATA_HOME out.
        QTest::newRow("unset") << ""
                               << "/home/agen/.local/share/applications";
        QTest::newRow("relative is ignored") << "data"
                                             << "/home/agen/.local/share/applications";
    }

    void applicationsFolderFollowsXdgDataHome() {
        QFETCH(QString, dataHome);
        QFETCH(QString, folder);
        // The environment is built by hand, so the result does not depend on the home folder of
        // whoever runs the test.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/agen"));
        if (!dataHome.isEmpty())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        QCOMPARE(DesktopEntrySchemeRegistrar::defaultApplicationsFolder(environment), folder);
    }

    void videoBackendIsOneThatIsInstalled_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        const QStringList both{QStringLiteral("ffmpeg"), QStringLiteral("gstreamer")};
        QTest::newRow("platform's own") << "" << both << "gstreamer";
        QTest::newRow("user's choice kept") << "ffmpeg" << both << "ffmpeg";
        // A requested backend counts only if it is installed; windows is not in the list, so the
        // choice falls back to the platform's gstreamer.
        QTest::newRow("missing choice replaced") << "windows" << both << "gstreamer";
        // With gstreamer absent as well, whatever is installed is taken, and with nothing
        // installed the choice is empty.
        QTest::newRow("only another") << "" << QStringList{QStringLiteral("ffmpeg")} << "ffmpeg";
        QTest::newRow("none") << "" << QStringList{} << "";
    }

    void videoBackendIsOneThatIsInstalled() {
        QFETCH(QString, requested);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(VideoBackend::choose(requested, QStringLiteral("gstreamer"), installed), chosen);
    }

    void installedVideoBackendsAreTheMediaPlugins() {
        QTemporaryDir plugins;
        QVERIFY(QDir(plugins.path()).mkpath(QStringLiteral("multimedia")));
        for (const char* name : {"libffmpegmediaplugin.so", "libgstreamermediaplugin.so",
                                 "readme.txt", "libqtaudio.so"})
            touch(plugins.filePath(QStringLiteral("multimedia/") + QLatin1String(name)));
        // Of the four files only two have the mediaplugin ending, and libffmpegmediaplugin.so is
        // reported as ffmpeg. The second folder was never created and must add nothing.
        QCOMPARE(
            VideoBackend::installed({plugins.path(), plugins.filePath(QStringLiteral("none"))}),
            (QStringList{QStringLiteral("ffmpeg"), QStringLiteral("gstreamer")}));
    }
};

PELNARI_TEST(StartupStepsTest)
#include "test_startup_steps.moc"

/*
 * Runs the app's logger and boxes in a temporary home and checks the permission bits of what they
 * leave on disk. PermissiveHome must exist before the app code starts, because the app finds its
 * default folders through the environment. For half of the rows, looser folders and files are put
 * there first, so the app has to tighten them and not just create its own. The environment and the
 * umask belong to the whole process, which is why they are put back after each row.
 */
#include "core/utils/error_logger.h"
#include "core/utils/log_format.h"
#include "feature/data/local/hive_service.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// A home of its own for the app's default folders, under a umask that takes nothing away:
// whatever is private then is so by the app's own doing.
class PermissiveHome {
public:
    // The initializers save the old values before the body overwrites them. umask(0) sets the new
    // mask and returns the old one: under a mask of 022 a file created with 0666 would come out as
    // 0644 and hide part of what the app asked for.
    PermissiveHome()
        : m_home(qgetenv("HOME"))
        , m_config(qgetenv("XDG_CONFIG_HOME"))
        , m_umask(umask(0)) {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        // Moved too, because a user-dirs.dirs in the config folder can place Documents somewhere
        // other than where documents() looks.
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~PermissiveHome() {
        umask(m_umask);
        qputenv("HOME", m_home);
        // qgetenv gives an empty value for an unset variable, so empty is restored by unsetting.
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    PermissiveHome(const PermissiveHome&) = delete;
    PermissiveHome& operator=(const PermissiveHome&) = delete;

    QString documents() const { return m_dir.path() + QStringLiteral("/Documents"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    mode_t m_umask;
};

QString privateDayLog() {
    return QStringLiteral("PelnariChat/.logs/") + log_format::fileName(QDate::currentDate());
}

// The mask drops the file type and keeps the permission and special bits: 0100600 becomes 0600. A
// path that cannot be read gives -1, which equals no expected mode.
int permissionBitsOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// What an earlier version left: the same folders and files, readable by everybody.
void leaveReadableLikeEarlierVersion(const QString& documents) {
    QVERIFY(QDir().mkpath(documents + QStringLiteral("/PelnariChat/.logs")));
    for (const QString& folder :
         {QStringLiteral("PelnariChat"), QStringLiteral("PelnariChat/.logs")})
        QVERIFY(::chmod(QFile::encodeName(documents + QLatin1Char('/') + folder).constData(),
                        0755) == 0);
    for (const QString& file : {privateDayLog(), QStringLiteral("PelnariChat/boxSetting.sqlite"),
                                QStringLiteral("PelnariChat/boxFailedMessage.sqlite")}) {
        QFile written(documents + QLatin1Char('/') + file);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.close();
        // chmod ignores the umask, so the mode is exactly 0644; the open alone could have left
        // 0666 under the cleared mask.
        QVERIFY(::chmod(QFile::encodeName(written.fileName()).constData(), 0644) == 0);
    }
}

// The app as it starts: its log in the default place with a line in it, and both boxes
// opened and written there.
void startAppWritingLogAndBoxes() {
    ErrorLogger logger;
    logger.initialize();
    QVERIFY(logger.isReady());
    logger.logInfo(QStringLiteral("App starting..."));
    HiveService hive;
    awaitTask(hive.init());
    // Both boxes are written, so that each path in the test's table exists when its bits are read.
    awaitTask(hive.saveSettings(SettingsEntity{true, QStringLiteral("on"), QStringLiteral("")},
                                std::nullopt));
    MessageEntity reply;
    reply.buyerId = 90002;
    reply.content = QStringLiteral("Barang sudah dikirim kak");
    reply.isSendMessage = MessageEntity::failed;
    awaitTask(hive.saveFailedMessage(reply));
}

} // namespace

// The app's logs and boxes are the user's alone, new ones and those an earlier version left.
class PrivateFilesTest : public QObject {
    Q_OBJECT
private slots:
    void appDataIsPrivate_data() {
        QTest::addColumn<bool>("leftByEarlierVersion");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mode");
        const QList<std::tuple<const char*, QString, int>> files = {
            {"app folder", QStringLiteral("PelnariChat"), 0700},
            {"log folder", QStringLiteral("PelnariChat/.logs"), 0700},
            {"day's log", privateDayLog(), 0600},
            {"settings box", QStringLiteral("PelnariChat/boxSetting.sqlite"), 0600},
            {"failed-message box", QStringLiteral("PelnariChat/boxFailedMessage.sqlite"), 0600},
        };
        // Five paths in two situations make ten rows, named for example "new app folder" and
        // "earlier app folder".
        for (const bool earlier : {false, true})
            for (const auto& [name, path, mode] : files)
                QTest::addRow("%s%s", earlier ? "earlier " : "new ", name)
                    << earlier << path << mode;
    }
    void appDataIsPrivate() {
        QFETCH(bool, leftByEarlierVersion);
        QFETCH(QString, path);
        QFETCH(int, mode);
        const PermissiveHome home;
        if (leftByEarlierVersion)
            leaveReadableLikeEarlierVersion(home.documents());
        startAppWritingLogAndBoxes();
        // A QVERIFY that fails in a helper leaves only that helper. This stops the test after a
        // failure in either of them.
        if (QTest::currentTestFailed())
            return;
        // Compared as octal text, so a failure reads 644 against 600 and not 420 against 384.
        QCOMPARE(QString::number(permissionBitsOf(home.documents() + QLatin1Char('/') + path), 8),
                 QString::number(mode, 8));
    }
};

PELNARI_TEST(PrivateFilesTest)
#include "test_private_files.moc"

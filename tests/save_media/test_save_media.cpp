/*
 * Drives the image and video save cubits through real downloads from a fake backend into files
 * under the fixture's path. For images, the picture is fetched first, then a recording dialog
 * supplies the target, then the file is written; for videos the caller passes the target itself.
 * The tests collect published states through stateChanged and compare them with the file on disk,
 * the names the dialog was offered and the count of crash reports. Message texts depend on the
 * localizations installed in UiContext, so the language is set before a save starts.
 */
#include "core/utils/file_utils.h"
#include "cubits/save_image/save_image_cubit.h"
#include "cubits/save_image/saved_file_name.h"
#include "cubits/save_video/save_video_cubit.h"
#include "file_utils/download_fixture.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_file_dialogs.h"
#include "support/test_registry.h"
#include "support/wait_for.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

namespace {

// A save dialog that breaks in a way no user or platform causes: a fault of ours.
class BrokenSaveDialog : public RecordingFileDialogs {
public:
    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString, SavedFileKind) override {
        throw std::runtime_error("the dialog broke");
        // Not reached, but co_return makes this function a coroutine. The exception is therefore
        // kept in the returned task and thrown where the task is awaited, as with a real dialog
        // that fails midway.
        co_return std::nullopt;
    }
};

// Members are initialised in the order they are declared, so dialogs and crashReporter must stay
// above files, which is constructed from them. Tests change dialogs afterwards and files sees it,
// because it works on the same object.
struct SaveMediaFixture : DownloadFixture {
    RecordingFileDialogs dialogs;
    RecordingCrashReporter crashReporter;
    FileUtils files{dialogs, network, crashReporter};

    // "en", "id", or "" for no screen at all.
    void useLanguage(const QString& code) {
        texts = code.isEmpty() ? nullptr : AppLocalizations::lookup(code);
        // For the empty code the pointer is null, which stands for no screen; messages then fall
        // back to the plain "success" and "failed".
        UiContext::instance().setLocalizations(texts.get());
    }
    std::unique_ptr<AppLocalizations> texts;
};

} // namespace

class SaveMediaTest : public QObject {
    Q_OBJECT

private slots:
    void saveImage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QVariant>("name"); // null: none
        QTest::addColumn<bool>("chosen");   // the dialog gives a path
        QTest::addColumn<bool>("reachable");
        // The suggested name without the stamp and ".png" (the picture is a PNG); "<ms>" for the
        // time in milliseconds.
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");

        // A QVariant holding nullptr reports isNull(), which the test turns into an absent name.
        // An empty string would be a present name and a different case.
        const QVariant none = QVariant::fromValue(nullptr);
        QTest::newRow("named, saved, en") << "en" << QVariant("Foto Produk") << true << true
                                          << "Foto Produk_" << true << "Successfully saved image";
        QTest::newRow("unnamed, saved, id")
            << "id" << none << true << true << "<ms>" << true << "Berhasil menyimpan gambar";
        // The leading dots go first, leaving "/../etc/pass:wd*". Each of "/", ":" and "*" then
        // becomes "_", giving "_.._etc_pass_wd_", and one more "_" joins the stamp. The inner dots
        // may stay, since no separator is left around them.
        QTest::newRow("a name that climbs out of the folder")
            << "en" << QVariant("../../etc/pass:wd*") << true << true << "_.._etc_pass_wd__" << true
            << "Successfully saved image";
        QTest::newRow("a hidden-file name") << "en" << QVariant(" .bashrc") << true << true
                                            << "bashrc_" << true << "Successfully saved image";
        QTest::newRow("cancelled, en") << "en" << QVariant("x") << false << true << "x_" << false
                                       << "Failed to save, make sure permission is allowed";
        // The suggested name is empty because the check of it is not reached: a failed download
        // never opens the dialog.
        QTest::newRow("download fails, id")
            << "id" << QVariant("x") << true << false << "" << false << "Gagal Menyimpan Gambar";
        QTest::newRow("saved without a screen")
            << "" << none << true << true << "<ms>" << true << "success";
        QTest::newRow("fails without a screen")
            << "" << none << true << false << "" << false << "failed";
    }

    void saveImage() {
        QFETCH(QString, language);
        QFETCH(QVariant, name);
        QFETCH(bool, chosen);
        QFETCH(bool, reachable);
        QFETCH(QString, suggested);
        QFETCH(bool, saved);
        QFETCH(QString, message);
        SaveMediaFixture fixture;
        fixture.useLanguage(language);
        const QString target = fixture.path(QStringLiteral("saved.jpg"));
        // Without a path set, the recording dialog answers as if the user had cancelled.
        if (chosen)
            fixture.dialogs.saveAnswer = target;
        SaveImageCubit cubit(fixture.files, fixture.crashReporter);
        QList<SaveImageState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });
        if (!reachable)
            fixture.backend.injectFault(QStringLiteral("files/hilang.png"),
                                        FakeFault::withStatus(404));
        const QString url = fixture.url(reachable ? QStringLiteral("files/kucing.png")
                                                  : QStringLiteral("files/hilang.png"));

        // The lower bound is taken a second early because names may hold a time cut to whole
        // seconds, which can lie before the moment the save began.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        awaitTask(
            cubit.saveImage(url, name.isNull() ? std::nullopt : std::optional(name.toString())));
        const QDateTime after = QDateTime::currentDateTime();

        // One loading state and one outcome, whichever way it ends; a cancelled dialog also
        // publishes an outcome, a failed one.
        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QCOMPARE(cubit.state().success(), saved);
        QCOMPARE(cubit.state().failed(), !saved);
        QCOMPARE(cubit.state().message, message);
        // The file lies at the exact path the dialog gave, "saved.jpg", although the name offered
        // ended in ".png". The suggestion does not alter the user's choice.
        QCOMPARE(QFile::exists(target), saved);
        if (!reachable) {
            QVERIFY(fixture.dialogs.saves.isEmpty());
            return;
        }
        QCOMPARE(fixture.dialogs.saves.size(), 1);
        const QString asked = fixture.dialogs.saves.first().suggestedName;
        QVERIFY2(asked.endsWith(QLatin1String(".png")), qPrintable(asked));
        // Four characters are the length of ".png", whose presence was checked just above.
        const QString stem = asked.chopped(4);
        if (suggested == QLatin1String("<ms>")) {
            // A stem that is no number converts to 0, far below the lower bound, so the range
            // check rejects it too.
            const qint64 ms = stem.toLongLong();
            QVERIFY2(ms >= before.toMSecsSinceEpoch() && ms <= after.toMSecsSinceEpoch(),
                     qPrintable(asked));
        } else {
            QVERIFY2(stem.startsWith(suggested), qPrintable(asked));
            const QString stamp = stem.mid(suggested.size());
            // Fourteen digits are four for the year and two each for month, day, hour, minute and
            // second. Checking the shape first also shows that nothing else stands between the
            // suggested part and the stamp.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}$")).match(stamp).hasMatch(),
                     qPrintable(asked));
            const QDateTime at = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"));
            // A save at 12:00:05.900 is stamped 12:00:05, so only the lower bound needs slack; a
            // stamp cut down to the second cannot pass the upper one.
            QVERIFY(at >= before.addSecs(-1) && at <= after);
        }
    }

    // Only a fault of ours is a crash report: a picture that cannot be fetched or written, or
    // a platform without a file dialog, is an ordinary failure that the viewer shows.
    void onlyFaultsOfOursAreReported_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("reported");
        QTest::newRow("picture not found") << "not found" << 0;
        QTest::newRow("server unreachable") << "unreachable" << 0;
        QTest::newRow("folder not writable") << "unwritable" << 0;
        QTest::newRow("no file dialog") << "no dialog" << 0;
        QTest::newRow("a fault of ours") << "fault" << 1;
    }

    void onlyFaultsOfOursAreReported() {
        QFETCH(QString, failure);
        QFETCH(int, reported);
        SaveMediaFixture fixture;
        fixture.useLanguage(QStringLiteral("en"));
        fixture.dialogs.saveAnswer = fixture.path(QStringLiteral("saved.png"));
        QString url = fixture.url(QStringLiteral("files/kucing.png"));
        if (failure == QLatin1String("not found")) {
            fixture.backend.injectFault(QStringLiteral("files/kucing.png"),
                                        FakeFault::withStatus(404));
        } else if (failure == QLatin1String("unreachable")) {
            url = QStringLiteral("http://127.0.0.1:1/kucing.png");
        } else if (failure == QLatin1String("unwritable")) {
            // The folder "hilang" is not created by this test, so the picture arrives and the
            // dialog answers, but the file cannot be opened for writing.
            fixture.dialogs.saveAnswer = fixture.path(QStringLiteral("hilang/saved.png"));
        } else if (failure == QLatin1String("no dialog")) {
            fixture.dialogs.unavailable = true;
        }
        BrokenSaveDialog broken;
        // Built for each row but used only for "fault". It shares the fixture's network and crash
        // reporter, so the dialog is the one difference.
        FileUtils brokenFiles{broken, fixture.network, fixture.crashReporter};
        FileUtils& files = failure == QLatin1String("fault") ? brokenFiles : fixture.files;
        SaveImageCubit cubit(files, fixture.crashReporter);

        awaitTask(cubit.saveImage(url, QStringLiteral("kucing")));

        QVERIFY(cubit.state().failed());
        // The user sees the same text in each row, the fault included; only the crash report count
        // tells them apart.
        QCOMPARE(cubit.state().message, QStringLiteral("Failed Save Image"));
        QCOMPARE(fixture.crashReporter.captured, reported);
    }

    void sanitisedNames_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "Foto Produk"
                               << "Foto Produk";
        QTest::newRow("separators") << "a/b\\c"
                                    << "a_b_c";
        QTest::newRow("reserved") << "q:w*e?r\"t<y>u|i"
                                  << "q_w_e_r_t_y_u_i";
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc") << "a_b_c";
        QTest::newRow("leading dots and spaces") << " ..hidden"
                                                 << "hidden";
        // Nothing is left once the leading dots are gone, so callers must be ready for an empty
        // result.
        QTest::newRow("only dots") << "..."
                                   << "";
    }

    void sanitisedNames() {
        QFETCH(QString, part);
        QFETCH(QString, clean);
        QCOMPARE(saved_file_name::sanitised(part), clean);
    }

    // The viewer closes while the picture is still on its way: nothing follows.
    void closedWhileSaving() {
        SaveMediaFixture fixture;
        fixture.dialogs.saveAnswer = fixture.path(QStringLiteral("saved.jpg"));
        fixture.backend.injectFault(QStringLiteral("files/kucing.png"), FakeFault::hanging());
        SaveImageCubit cubit(fixture.files, fixture.crashReporter);
        // A QCoro task starts running at the call, not when it is awaited, so the download gets
        // under way while the test goes on.
        QCoro::Task<> saving = cubit.saveImage(fixture.url(QStringLiteral("files/kucing.png")));
        QTRY_COMPARE(fixture.backend.heldRequestCount(), 1);
        // The spy starts only once the request is held, after the loading state has been
        // published, so it counts just what follows.
        QSignalSpy published(&cubit, &CubitBase::stateChanged);

        // Closing has to come before the release. The other way round, the download could finish
        // and publish its outcome while the cubit was still open.
        cubit.close();
        fixture.backend.clearFaults();
        fixture.backend.releaseHeldRequests();
        // The coroutine must still run to its end after close(). Awaiting it here also makes sure
        // nothing can be published after the count is read.
        awaitTask(std::move(saving));

        QCOMPARE(published.size(), 0);
        QVERIFY(cubit.state().loading());
    }

    void saveVideo_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << "en"
                               << "videos/unboxing.mp4" << true << "";
        QTest::newRow("missing, en") << "en"
                                     << "videos/missing.mp4" << false << "Failed to save video";
        QTest::newRow("unreachable, id")
            << "id"
            << "http://127.0.0.1:1/v.mp4" << false << "Gagal menyimpan video";
        QTest::newRow("unreachable, no screen") << ""
                                                << "http://127.0.0.1:1/v.mp4" << false << "failed";
    }

    void saveVideo() {
        QFETCH(QString, language);
        QFETCH(QString, address);
        QFETCH(bool, saved);
        QFETCH(QString, message);
        SaveMediaFixture fixture;
        fixture.useLanguage(language);
        const QString target = fixture.path(QStringLiteral("video.mp4"));
        // Addresses with a scheme are used as they are, which lets a row point at a port that
        // refuses connections; others are resolved against the fake backend.
        const QString url =
            address.startsWith(QLatin1String("http")) ? address : fixture.url(address);
        SaveVideoCubit cubit(fixture.files, fixture.crashReporter);
        QList<SaveVideoState> states;
        connect(&cubit, &CubitBase::stateChanged, this, [&] { states.append(cubit.state()); });

        awaitTask(cubit.saveVideo(target, url));

        QCOMPARE(states.size(), 2);
        QVERIFY(states.first().loading());
        QCOMPARE(cubit.state().success(), saved);
        QCOMPARE(cubit.state().message, message);
        // A video that could not be fetched is no fault of ours.
        QCOMPARE(fixture.crashReporter.captured, 0);
        // The served video has 300000 bytes, so a truncated file fails. QFile::size() is 0 for a
        // missing file, which means the failing rows accept no file or an empty one, but no
        // partial one.
        QCOMPARE(QFile(target).size(), saved ? 300 * 1000 : 0);
    }
};

PELNARI_TEST(SaveMediaTest)
#include "test_save_media.moc"

#include "core/platform/file_dialogs.h"

#include "core/services/ui_context.h"
#include "core/utils/image_reencode.h"
#include "core/utils/waiting_room.h"

#include <QStandardPaths>
#include <QUrl>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformdialoghelper.h>
#include <QtGui/qpa/qplatformtheme.h>

namespace {

// The helper answers from inside its own signal, so it is released afterwards.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QCoro::Task<std::optional<QString>> runFileDialog(QSharedPointer<QFileDialogOptions> options) {
    QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (!theme || !theme->usePlatformNativeDialog(QPlatformTheme::FileDialog))
        throw FileDialogUnavailable("this platform has no file dialog");
    std::unique_ptr<QPlatformDialogHelper, DeleteLater> made(
        theme->createPlatformDialogHelper(QPlatformTheme::FileDialog));
    auto* helper = qobject_cast<QPlatformFileDialogHelper*>(made.get());
    if (!helper)
        throw FileDialogUnavailable("this platform has no file dialog");
    helper->setOptions(options);
    WaitingRoom answer;
    QObject::connect(helper, &QPlatformDialogHelper::accept, helper, [&] { answer.finish(true); });
    QObject::connect(helper, &QPlatformDialogHelper::reject, helper, [&] { answer.finish(false); });
    if (!helper->show(Qt::Dialog, Qt::ApplicationModal, UiContext::instance().window()))
        throw FileDialogUnavailable("the file dialog could not be shown");
    const bool accepted = co_await answer.wait();
    helper->hide();
    const QList<QUrl> files = helper->selectedFiles();
    if (!accepted || files.isEmpty() || !files.first().isLocalFile())
        co_return std::nullopt;
    co_return files.first().toLocalFile();
}

// Built outside the coroutines: GCC 12 mishandles initializer lists in coroutine frames.
QSharedPointer<QFileDialogOptions> openImageOptions() {
    QSharedPointer<QFileDialogOptions> options = QFileDialogOptions::create();
    options->setAcceptMode(QFileDialogOptions::AcceptOpen);
    options->setFileMode(QFileDialogOptions::ExistingFile);
    options->setMimeTypeFilters({QStringLiteral("image/jpeg"), QStringLiteral("image/png")});
    options->setInitialDirectory(
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));
    return options;
}

QSharedPointer<QFileDialogOptions> saveOptions(const QString& suggestedName, SavedFileKind kind) {
    QSharedPointer<QFileDialogOptions> options = QFileDialogOptions::create();
    options->setAcceptMode(QFileDialogOptions::AcceptSave);
    options->setFileMode(QFileDialogOptions::AnyFile);
    const bool image = kind == SavedFileKind::image;
    options->setMimeTypeFilters(
        QStringList(image ? QStringLiteral("image/jpeg") : QStringLiteral("video/mp4")));
    const QString folder = QStandardPaths::writableLocation(image ? QStandardPaths::PicturesLocation
                                                                  : QStandardPaths::MoviesLocation);
    options->setInitialDirectory(QUrl::fromLocalFile(folder));
    options->setInitiallySelectedFiles(
        QList<QUrl>() << QUrl::fromLocalFile(folder + QLatin1Char('/') + suggestedName));
    return options;
}

class PlatformFileDialogs : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageSource source,
                                                  std::optional<int> quality) override {
        if (source == ImageSource::camera)
            throw FileDialogUnavailable("the camera is not a file dialog");
        const QSharedPointer<QFileDialogOptions> options = openImageOptions();
        const std::optional<QString> picked = co_await runFileDialog(options);
        if (!picked || !quality)
            co_return picked;
        co_return reencodeAsJpeg(*picked, *quality);
    }

    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString suggestedName,
                                                           SavedFileKind kind) override {
        const QSharedPointer<QFileDialogOptions> options = saveOptions(suggestedName, kind);
        std::optional<QString> chosen = co_await runFileDialog(options);
        co_return chosen;
    }
};

} // namespace

std::unique_ptr<FileDialogs> createPlatformFileDialogs() {
    return std::make_unique<PlatformFileDialogs>();
}

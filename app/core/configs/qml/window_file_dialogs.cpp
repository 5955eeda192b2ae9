#include "window_file_dialogs.h"

#include "core/platform/file_dialogs.h"

#include "core/services/ui_context.h"
#include "core/utils/image_reencode.h"
#include "core/utils/waiting_room.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeDatabase>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

namespace {

// QtQuick.Dialogs' file dialog: the platform theme's native one where the platform has one,
// otherwise the one Qt draws in the window itself (a plain X session, offscreen).
const QByteArray dialogQml = QByteArrayLiteral("import QtQuick.Dialogs\nFileDialog {}\n");
constexpr int openFileMode = 0; // FileDialog.OpenFile
constexpr int saveFileMode = 2; // FileDialog.SaveFile

// What the dialog is asked: one existing picture to open, or a new file to save.
struct DialogRequest {
    int fileMode = openFileMode;
    QStringList nameFilters;
    QString folder;
    QString suggestedName; // saving only
};

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// Hears the dialog's answer: its signals are known only to QML, so they reach these slots.
class DialogAnswer : public QObject {
    Q_OBJECT
public:
    WaitingRoom room;
    QPointer<QObject> dialog;
    QString name; // the file name a save proposes, kept while the user changes folders

public slots:
    void accepted() { room.finish(true); }
    void rejected() { room.finish(false); }
    // The drawn dialog forgets the name in another folder; the name stays, as in the native
    // dialogs (its own "fileName" also fills its name field).
    void folderChanged() {
        QObject* drawn = drawnDialog();
        if (drawn && !name.isEmpty() && drawn->property("fileName").toString().isEmpty())
            drawn->setProperty("fileName", name);
    }

private:
    QPointer<QObject> m_drawn;

    // Found below the dialog while it opens; shown, it moves to the window.
    QObject* drawnDialog() {
        if (!m_drawn && dialog)
            for (QObject* child : dialog->findChildren<QObject*>())
                if (child->inherits("QQuickFileDialogImpl"))
                    m_drawn = child;
        return m_drawn;
    }
};

QString filterOf(const char* mimeType) {
    return QMimeDatabase().mimeTypeForName(QString::fromLatin1(mimeType)).filterString();
}

// The user's folder of that kind, or the home folder where it does not exist yet.
QString startFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

// What the dialog starts with. Built outside the coroutine: GCC 12 mishandles initializer
// lists in coroutine frames.
QVariantMap dialogProperties(const DialogRequest& request, QWindow* window) {
    QVariantMap properties{
        {QStringLiteral("parentWindow"), QVariant::fromValue(window)},
        {QStringLiteral("fileMode"), request.fileMode},
        {QStringLiteral("nameFilters"), request.nameFilters},
        {QStringLiteral("currentFolder"), QUrl::fromLocalFile(request.folder)},
        // Our words on its buttons: the drawn dialog would say "Open" even when saving.
        {QStringLiteral("acceptLabel"),
         qtTrId(request.fileMode == saveFileMode ? "kit_save" : "image_source_select")},
        {QStringLiteral("rejectLabel"), qtTrId("kit_cancel")},
    };
    if (!request.suggestedName.isEmpty())
        properties.insert(
            QStringLiteral("selectedFile"),
            QUrl::fromLocalFile(QDir(request.folder).filePath(request.suggestedName)));
    return properties;
}

QCoro::Task<std::optional<QString>> runFileDialog(DialogRequest request) {
    QWindow* window = UiContext::instance().window();
    QQmlEngine* engine = window ? qmlEngine(window) : nullptr;
    if (!engine)
        fileDialogUnavailable(QStringLiteral("no window of the app is shown"));
    QQmlComponent component(engine);
    component.setData(dialogQml, QUrl());
    QPointer<QObject> dialog =
        component.createWithInitialProperties(dialogProperties(request, window));
    if (!dialog)
        fileDialogUnavailable(component.errorString().trimmed());
    dialog->setObjectName(QStringLiteral("fileDialog"));
    // The window's child: it goes with the window, and a closed window answers like a cancel.
    dialog->setParent(window);
    // Released later too: it answers from inside the dialog's signal.
    const std::unique_ptr<DialogAnswer, DeleteLater> answer(new DialogAnswer);
    QObject::connect(dialog, SIGNAL(accepted()), answer.get(), SLOT(accepted()));
    QObject::connect(dialog, SIGNAL(rejected()), answer.get(), SLOT(rejected()));
    QObject::connect(dialog, &QObject::destroyed, answer.get(), &DialogAnswer::rejected);
    if (request.fileMode == saveFileMode) {
        answer->dialog = dialog;
        answer->name = request.suggestedName;
        QObject::connect(dialog, SIGNAL(currentFolderChanged()), answer.get(),
                         SLOT(folderChanged()));
    }
    QMetaObject::invokeMethod(dialog, "open");
    if (request.fileMode == saveFileMode)
        answer->folderChanged();
    if (!dialog->property("visible").toBool()) {
        delete dialog;
        fileDialogUnavailable(QStringLiteral("neither a native nor a drawn file dialog opened"));
    }
    const bool accepted = co_await answer->room.wait();
    if (!dialog)
        co_return std::nullopt;
    QObject::disconnect(dialog, nullptr, answer.get(), nullptr);
    const QUrl file = dialog->property("selectedFile").toUrl();
    dialog->deleteLater();
    if (!accepted)
        co_return std::nullopt;
    if (file.isLocalFile())
        co_return file.toLocalFile();
    // The drawn dialog names a typed file by its bare path.
    if (file.scheme().isEmpty() && QDir::isAbsolutePath(file.path()))
        co_return file.path();
    co_return std::nullopt;
}

// Built outside the coroutines, for the same reason.
DialogRequest openImageRequest() {
    const QString jpeg = filterOf("image/jpeg");
    const QString png = filterOf("image/png");
    // Both kinds at once first, so that a PNG shows without changing the filter.
    const QString globs = jpeg.section(QLatin1Char('('), 1).chopped(1) + QLatin1Char(' ') +
                          png.section(QLatin1Char('('), 1).chopped(1);
    return {openFileMode,
            {QStringLiteral("JPEG, PNG (%1)").arg(globs), jpeg, png},
            startFolder(QStandardPaths::PicturesLocation),
            QString()};
}

DialogRequest saveRequest(const QString& suggestedName, SavedFileKind kind) {
    const bool image = kind == SavedFileKind::image;
    // A picture's name carries its own format's extension; the filter offers that format.
    const QMimeType named =
        QMimeDatabase().mimeTypeForFile(suggestedName, QMimeDatabase::MatchExtension);
    const QString imageFilter = named.name().startsWith(QLatin1String("image/"))
                                    ? named.filterString()
                                    : filterOf("image/jpeg");
    return {saveFileMode,
            {image ? imageFilter : filterOf("video/mp4")},
            startFolder(image ? QStandardPaths::PicturesLocation : QStandardPaths::MoviesLocation),
            suggestedName};
}

class WindowFileDialogs : public FileDialogs {
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageSource source,
                                                  std::optional<int> quality) override {
        if (source == ImageSource::camera)
            throw FileDialogUnavailable("the camera is not a file dialog");
        const DialogRequest request = openImageRequest();
        const std::optional<QString> picked = co_await runFileDialog(request);
        if (!picked || !quality)
            co_return picked;
        co_return reencodeAsJpeg(*picked, *quality);
    }

    QCoro::Task<std::optional<QString>> chooseSaveLocation(QString suggestedName,
                                                           SavedFileKind kind) override {
        const DialogRequest request = saveRequest(suggestedName, kind);
        std::optional<QString> chosen = co_await runFileDialog(request);
        co_return chosen;
    }
};

} // namespace

std::unique_ptr<FileDialogs> createWindowFileDialogs() {
    return std::make_unique<WindowFileDialogs>();
}

#include "window_file_dialogs.moc"

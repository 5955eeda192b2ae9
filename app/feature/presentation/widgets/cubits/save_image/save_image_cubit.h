#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/save_image/save_image_state.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <functional>
#include <optional>

class CrashReporter;
class FileUtils;
class ServiceLocator;

// Saves a chat image where the user chooses, for the photo viewer: downloads it, asks for the
// place (suggesting "<name>_<local date and time>" with the picture's own extension, or the
// time in milliseconds without a name) and writes it. A cancelled dialog fails with the
// permission hint, any other failure with the failure text; only a fault of ours is reported
// to the crash-report client, not a picture that could not be fetched or written nor a
// missing file dialog. Nothing follows once the viewer closed the holder. The locator's file
// utilities are looked up at the first save, so a viewer that never saves (a local file)
// needs none.
class SaveImageCubit : public PELNARI_CUBIT(SaveImageState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SaveImageCubit, SaveImageState)
public:
    explicit SaveImageCubit(QObject* parent = nullptr);
    explicit SaveImageCubit(ServiceLocator& locator, QObject* parent = nullptr);
    SaveImageCubit(FileUtils& files, CrashReporter& crashReporter, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> saveImage(QString url, std::optional<QString> name = std::nullopt);
    // For QML: `name` null or undefined for none.
    Q_INVOKABLE void save(const QString& url, const QVariant& name = {});

private:
    std::function<FileUtils&()> m_files;
    std::function<CrashReporter&()> m_crashReporter;
};

#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/save_video/save_video_state.h"

#include <QCoro/QCoroTask>

class CrashReporter;
class FileUtils;
class ServiceLocator;

// Downloads a chat video to the path the video download dialog chose, which declares one
// holder of its own. The file there is replaced only once the whole video arrived; only
// http(s) addresses are fetched. A fault of ours is reported to the crash-report client
// before the failed state; a video that could not be fetched or written is not.
class SaveVideoCubit : public PELNARI_CUBIT(SaveVideoState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(SaveVideoCubit, SaveVideoState)
public:
    explicit SaveVideoCubit(QObject* parent = nullptr);
    explicit SaveVideoCubit(ServiceLocator& locator, QObject* parent = nullptr);
    SaveVideoCubit(FileUtils& files, CrashReporter& crashReporter, QObject* parent = nullptr);

    // Completes once the outcome is published (or dropped); never fails.
    QCoro::Task<> saveVideo(QString savePath, QString url);
    Q_INVOKABLE void save(const QString& savePath, const QString& url);

private:
    FileUtils& m_files;
    CrashReporter& m_crashReporter;
};

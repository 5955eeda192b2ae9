#pragma once

#include "core/configs/qml/state_holder.h"
#include "cubits/upload_chart/upload_chart_state.h"

#include <QPointer>

class ChartFieldEntity;
class FileUtils;
class UploadChartToTextUseCase;

// Reads a size-chart picture for one chart row: picks the picture (at most 2 MB), uploads it
// and writes the answer into the row it was started for, whatever happened to the other rows
// meanwhile. A failure is an error toast.
class UploadChartCubit : public PELNARI_CUBIT(UploadChartState) {
    Q_OBJECT
    PELNARI_STATE_HOLDER(UploadChartCubit, UploadChartState)
public:
    explicit UploadChartCubit(QObject* parent = nullptr);
    UploadChartCubit(FileUtils& files, UploadChartToTextUseCase& upload, QObject* parent = nullptr);

    void setRow(ChartFieldEntity* row);
    // Ignored while a picture is being read.
    Q_INVOKABLE void uploadImageChart();

private:
    void read(const QString& file);

    FileUtils& m_files;
    UploadChartToTextUseCase& m_upload;
    QPointer<ChartFieldEntity> m_row;
    bool m_picking = false;
};

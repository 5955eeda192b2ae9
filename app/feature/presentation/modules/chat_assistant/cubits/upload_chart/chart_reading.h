#pragma once

#include "cubits/upload_chart/upload_chart_cubit.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The chart-reading box's reader, kept with its row rather than with the box: a redrawn
// list makes new boxes, and a reading under way must still reach its own row.
class ChartReading : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* row READ row WRITE setRow NOTIFY readerChanged)
    Q_PROPERTY(UploadChartCubit* reader READ reader NOTIFY readerChanged)
public:
    explicit ChartReading(QObject* parent = nullptr);

    QObject* row() const { return m_row; }
    void setRow(QObject* row);
    UploadChartCubit* reader() const { return m_reader; }

signals:
    void readerChanged();

private:
    QPointer<QObject> m_row;
    QPointer<UploadChartCubit> m_reader;
};

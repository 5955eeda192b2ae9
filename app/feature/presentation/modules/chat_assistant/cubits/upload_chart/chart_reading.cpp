/*
 * Finds the chart row's reader among its direct children or creates it there; other objects get no
 * reader.
 */
#include "cubits/upload_chart/chart_reading.h"

#include "feature/domain/entities/chat_assistant/chart_field_entity.h"

ChartReading::ChartReading(QObject* parent)
    : QObject(parent) {}

void ChartReading::setRow(QObject* row) {
    if (m_row == row)
        return;
    m_row = row;
    m_reader = nullptr;
    if (auto* chart = qobject_cast<ChartFieldEntity*>(row)) {
        m_reader = chart->findChild<UploadChartCubit*>(QString(), Qt::FindDirectChildrenOnly);
        if (!m_reader) {
            // Parenting it to the row lets the next box find it.
            m_reader = new UploadChartCubit(chart);
            m_reader->setRow(chart);
        }
    }
    emit readerChanged();
}

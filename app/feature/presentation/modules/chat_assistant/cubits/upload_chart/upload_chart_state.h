#pragma once

#include "feature/domain/entities/chat_assistant/chart_image_entity.h"

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One size-chart reading: none yet, the picked picture being read, the reading's answer, or
// the failure's text.
struct UploadChartState {
    Q_GADGET
    QML_VALUE_TYPE(uploadChartState)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(bool loading READ loading)
    Q_PROPERTY(QString fileName READ fileName)
    Q_PROPERTY(QString message MEMBER message)
public:
    enum Kind { init, loading_, success, failed };
    Q_ENUM(Kind)

    Kind kind = init;
    QString file;
    std::optional<ChartImageEntity> answer;
    QString message;

    bool loading() const { return kind == loading_; }
    // The picked file without its folder.
    QString fileName() const { return QFileInfo(file).fileName(); }

    bool operator==(const UploadChartState&) const = default;
};

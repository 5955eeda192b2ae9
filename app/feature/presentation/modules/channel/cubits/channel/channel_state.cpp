#include "cubits/channel/channel_state.h"

#include <QHash>

QVariantList ChannelState::integrationTypeValues() const {
    // One entry per id, where it first came, named as its last listing names it.
    QVariantList values;
    QHash<qint64, qsizetype> placed;
    for (const IntegrateChannelEntity& type : integrationTypes) {
        const auto found = placed.constFind(type.integrationId);
        if (found != placed.constEnd()) {
            values[*found] = type.toVariantMap();
            continue;
        }
        placed.insert(type.integrationId, values.size());
        values.append(type.toVariantMap());
    }
    return values;
}

#include "cubits/channel/channel_state.h"

QVariantList ChannelState::integrationTypeValues() const {
    QVariantList values;
    values.reserve(integrationTypes.size());
    for (const IntegrateChannelEntity& type : integrationTypes)
        values.append(type.toVariantMap());
    return values;
}

/*
 * Turns store rows into dropdown options and picks out the chosen ones by comparing ids with
 * option values; QML reads both lists as maps.
 */
#include "chat_channels_state.h"

#include "feature/domain/entities/dropdown/dropdown_options.h"

namespace {

QVariantList mapsOf(const QList<DropdownItemEntity>& entries) {
    QVariantList maps;
    for (const DropdownItemEntity& entry : entries)
        maps.append(entry.toVariantMap());
    return maps;
}

} // namespace

QVariantList ChatChannelsState::optionMaps() const {
    return mapsOf(options);
}

QVariantList ChatChannelsState::chosenMaps() const {
    return mapsOf(chosen);
}

ChatChannelsState ChatChannelsState::loaded(QList<ChannelStoreEntity> rows,
                                            const QStringList& chosenIds) {
    ChatChannelsState next;
    next.status = DataStatusEnum::loaded;
    next.rows = std::move(rows);
    for (const ChannelStoreEntity& row : next.rows) {
        // A row without a store id still gets an option, with the value "-1", so the chosen id
        // "-1" matches each such row.
        DropdownItemEntity option = dropdown_options::store(row);
        if (!row.storeId)
            option.value = QStringLiteral("-1");
        next.options.append(option);
    }
    // Options a and b with the chosen ids b, a, b give a, b, b.
    for (const DropdownItemEntity& option : next.options)
        for (const QString& id : chosenIds)
            if (id == option.value)
                next.chosen.append(option);
    return next;
}

#pragma once

#include <QByteArray>
#include <QHashFunctions>

struct SettingsEntity;

// Box record of the chat settings (type id 2), fields numbered 0 to 2 in the record's order.
class SettingsEntityCodec {
public:
    static constexpr int typeId = 2;

    QByteArray write(const SettingsEntity& settings) const;
    // Throws BoxException for truncated or corrupt bytes.
    SettingsEntity read(const QByteArray& bytes) const;

    bool operator==(const SettingsEntityCodec&) const = default;
};

inline size_t qHash(const SettingsEntityCodec&, size_t seed = 0) {
    return qHash(SettingsEntityCodec::typeId, seed);
}

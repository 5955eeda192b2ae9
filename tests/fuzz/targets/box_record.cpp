#include "core/exceptions/box_exception.h"
#include "feature/data/local/box/message_entity_codec.h"
#include "feature/data/local/box/settings_entity_codec.h"
#include "feature/domain/entities/message/message_entity.h"
#include "feature/domain/entities/settings/settings_entity.h"
#include "fuzz_target.h"

#include <optional>

namespace {

// Bytes of a box file may be truncated or tampered with: a codec refuses them with
// BoxException only, and what it accepts it writes back to bytes that read the same.
template <typename Codec, typename Record>
void fuzzBoxRead(const QByteArray& bytes) {
    const Codec codec;
    std::optional<Record> record;
    try {
        record = codec.read(bytes);
    } catch (const BoxException&) {
        return;
    }
    const Record again = codec.read(codec.write(*record));
    fuzz::check(again == *record, "a box record written and read again differs");
}

} // namespace

PELNARI_FUZZ_TARGET(box_record) {
    const QByteArray bytes = input.toByteArray();
    fuzzBoxRead<MessageEntityCodec, MessageEntity>(bytes);
    fuzzBoxRead<SettingsEntityCodec, SettingsEntity>(bytes);
}

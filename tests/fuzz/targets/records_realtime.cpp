#include "feature/domain/entities/realtime/message_realtime_entity.h"
#include "fuzz_records.h"

// The payload of a realtime event.
PELNARI_FUZZ_TARGET(records_realtime) {
    fuzz_records::readBody<MessageRealtimeEntity>(input);
}

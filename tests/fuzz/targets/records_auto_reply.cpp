/*
 * Passes the fuzz input to fuzz_records::readBody for one record type.
 */
#include "feature/domain/entities/auto_reply/auto_reply_entity.h"
#include "fuzz_records.h"

// Automatic replies.
PELNARI_FUZZ_TARGET(records_auto_reply) {
    fuzz_records::readBody<AutoReplyEntity>(input);
}

/*
 * Passes one fuzz input to fuzz_records::readBody for three record types, each named separately in
 * the call.
 */
#include "feature/domain/entities/quick_reply/category_entity.h"
#include "feature/domain/entities/quick_reply/quick_reply_entity.h"
#include "feature/domain/entities/quick_reply/shortcut_entity.h"
#include "fuzz_records.h"

// Quick replies, their categories and shortcuts.
PELNARI_FUZZ_TARGET(records_quick_reply) {
    fuzz_records::readBody<QuickReplyEntity, CategoryEntity, ShortcutEntity>(input);
}

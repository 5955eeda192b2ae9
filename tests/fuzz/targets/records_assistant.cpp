/*
 * Passes one fuzz input, undecoded, to a single fuzz_records::readBody call instantiated for eight
 * record types.
 */
#include "feature/domain/entities/ai_assist/ai_assist_entity.h"
#include "feature/domain/entities/ai_assist/ai_chat_setting_entity.h"
#include "feature/domain/entities/chat_assistant/ai_message_entity.h"
#include "feature/domain/entities/chat_assistant/chart_entity.h"
#include "feature/domain/entities/chat_assistant/chart_image_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_detail_entity.h"
#include "feature/domain/entities/chat_assistant/chat_assistant_entity.h"
#include "feature/domain/entities/chat_assistant/custom_instruction_entity.h"
#include "fuzz_records.h"

// Assistants, their details, replies, charts and instructions, and the reply-help settings.
PELNARI_FUZZ_TARGET(records_assistant) {
    // The template arguments alone select what is read: including a record's header above does not
    // add it, so a new record type needs both its include and its name in this list.
    fuzz_records::readBody<ChatAssistantEntity, ChatAssistantDetailEntity, AIMessageEntity,
                           ChartEntity, ChartImageEntity, CustomInstructionEntity, AIAssistEntity,
                           AIChatSettingEntity>(input);
}

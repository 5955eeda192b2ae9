/*
 * Uploads a chart image through ChatAssistantRepository::uploadImageChartToText; no conversion to
 * text happens here.
 */
#pragma once

#include "feature/domain/repositories/chat_assistant_repository.h"
#include "feature/domain/usecases/use_case.h"

class UploadChartToTextUseCase
    : public ForwardingUseCase<&ChatAssistantRepository::uploadImageChartToText> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};

/*
 * Forwards to the sticker repository's getStickers and adds no check of its own.
 */
#pragma once

#include "feature/domain/repositories/sticker_repository.h"
#include "feature/domain/usecases/use_case.h"

class GetStickersUseCase : public ForwardingUseCase<&StickerRepository::getStickers> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};

/*
 * Forwards to the storage repository's uploadImage and gives back the repository's own task.
 */
#pragma once

#include "feature/domain/repositories/storage_repository.h"
#include "feature/domain/usecases/use_case.h"

class UploadImageUseCase : public ForwardingUseCase<&StorageRepository::uploadImage> {
public:
    using ForwardingUseCase::ForwardingUseCase;
};

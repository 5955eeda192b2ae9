#pragma once

#include "feature/domain/repositories/channel_repository.h"
#include "feature/domain/usecases/use_case.h"

struct ChannelStoreParam;

// The stores of one channel that can be connected; only the parameter's channel id counts.
// Without one it fails with ArgumentError and sends nothing.
class GetOmnichannelStoreUseCase : public RepositoryUseCase<ChannelRepository> {
public:
    using RepositoryUseCase::RepositoryUseCase;

    QCoro::Task<QList<OmnichannelEntity>> invoke(const ChannelStoreParam& param) const;
};

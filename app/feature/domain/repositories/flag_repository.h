#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct FeatureFlagEntity;

// The features enabled for the seller's account.
class FlagRepository {
public:
    virtual ~FlagRepository() = default;

    virtual QCoro::Task<FeatureFlagEntity> getFeatureFlag() = 0;
};

#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct BuyerProfileEntity;
struct ProfileParam;
struct TagResponseEntity;

// A buyer's profile and assignment.
class BuyerRepository {
public:
    virtual ~BuyerRepository() = default;

    // Only the parameter's buyer id counts.
    virtual QCoro::Task<BuyerProfileEntity> getProfile(const ProfileParam& param) = 0;
    virtual QCoro::Task<TagResponseEntity> updateTag(const ProfileParam& param) = 0;
};

/*
 * Interface for setting the account's password asynchronously; the awaited result is a text.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

struct SetPasswordParam;

// The signed-in account's password.
class AccountRepository {
public:
    virtual ~AccountRepository() = default;

    virtual QCoro::Task<QString> setPassword(const SetPasswordParam& param) = 0;
};

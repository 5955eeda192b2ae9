#pragma once

#include "core/exceptions/unknown_outcome_error.h"

#include <QCoro/QCoroTask>

// A create whose answer was lost (UnknownOutcomeError) may have stored the record. The form
// keeps the record's unique value (an e-mail, a name, a shortcut); a second save of the same
// value asks the server first and creates only when it does not hold the record. A server
// that cannot be asked leaves the outcome unknown: nothing is sent.
namespace create_once {

// `create()` gives the create's task (its value is not kept); with `checkFirst`,
// `isStored()` (a task of bool) runs first. True when created now, false when the server
// already held the record.
template <typename IsStored, typename Create>
QCoro::Task<bool> run(bool checkFirst, IsStored isStored, Create create) {
    if (checkFirst) {
        bool stored = false;
        try {
            stored = co_await isStored();
        } catch (...) {
            throw UnknownOutcomeError(std::nullopt, std::nullopt);
        }
        if (stored)
            co_return false;
    }
    co_await create();
    co_return true;
}

} // namespace create_once

#include "feature/domain/entities/user/login_entity.h"
#include "feature/domain/entities/user/login_history_entity.h"
#include "feature/domain/entities/user/user_entity.h"
#include "fuzz_records.h"

// The signed-in user, the sign-in reply and the sign-in history.
PELNARI_FUZZ_TARGET(records_user) {
    fuzz_records::readBody<UserEntity, LoginEntity, LoginHistoryEntity>(input);
}

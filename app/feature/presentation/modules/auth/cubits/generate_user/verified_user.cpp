#include "cubits/generate_user/verified_user.h"

#include "core/exceptions/json_type_error.h"
#include "feature/data/local/local_data_source.h"
#include "feature/domain/usecases/auth/verify_user_use_case.h"

#include <QJsonDocument>

QCoro::Task<std::optional<UserEntity>> verifyAndStoreUser(VerifyUserUseCase& verify,
                                                          LocalDataSource& local) {
    std::optional<UserEntity> user;
    try {
        user = co_await verify.invoke();
    } catch (const JsonTypeError& error) {
        // "data" absent, null or not an object: the backend sent no user.
        if (error.key() != QLatin1String("data"))
            throw;
    }
    if (user) {
        const QString text =
            QString::fromUtf8(QJsonDocument(user->toJson()).toJson(QJsonDocument::Compact));
        co_await local.setUser(text);
    }
    co_return user;
}

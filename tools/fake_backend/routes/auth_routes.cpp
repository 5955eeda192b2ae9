/*
 * Serves signing in and out, token renewal, password resets and a few small account calls. The
 * accounts object decides on passwords and tokens, while the world holds the user rows and the
 * pending reset tokens. A reset takes two calls in order: requestReset files a token under an
 * email, and setPassword trades that token for a new password and uses it up.
 */
#include "routes/route_helpers.h"
#include "world/served_rows.h"

#include <QRandomGenerator>

using namespace helpers;

namespace {

RouteReply signIn(RouteContext context, const RouteRequest& request) {
    const QString email = bodyText(request, "email");
    const auto tokens =
        context.accounts.signIn(email, request.body.value(key("password")).toString());
    if (!tokens)
        return replies::badRequest(QStringLiteral("Email atau kata sandi salah"));
    const QJsonObject* row = context.world.userByEmail(email);
    QJsonObject body = replies::envelope(200, QStringLiteral("Login berhasil"));
    // The world's row is preferred; an account without one falls back to the user kept by the
    // accounts object. The tokens go beside "data", not inside it, which is why the envelope is
    // filled by hand.
    body.insert(key("data"), row ? served::user(context.world, *row)
                                 : context.accounts.user(email).value_or(QJsonObject()));
    body.insert(key("token"), tokens->token);
    body.insert(key("refresh_token"), tokens->refreshToken);
    return RouteReply::json(200, body);
}

RouteReply refreshToken(RouteContext context, const RouteRequest& request) {
    const auto tokens = context.accounts.refresh(bodyText(request, "refresh_token"));
    if (!tokens)
        return replies::error(401, QStringLiteral("Refresh token tidak valid"));
    QJsonObject body = replies::envelope(200, QStringLiteral("Token diperbarui"));
    body.insert(key("token"), tokens->token);
    body.insert(key("refresh_token"), tokens->refreshToken);
    return RouteReply::json(200, body);
}

RouteReply logout(RouteContext context, const RouteRequest& request) {
    const QByteArray header = request.raw.header("Authorization").value_or(QByteArray());
    // Skips the 7 characters of "Bearer ", so "Bearer abc" revokes "abc".
    context.accounts.revoke(QString::fromUtf8(header.mid(7)));
    return replies::message(QStringLiteral("Logout berhasil"));
}

RouteReply verify(RouteContext context, const RouteRequest& request) {
    const QJsonObject user = currentUser(context, request);
    if (user.isEmpty())
        return replies::notFound(QStringLiteral("Pengguna tidak ditemukan"));
    return replies::data(served::user(context.world, user));
}

RouteReply requestReset(RouteContext context, const RouteRequest& request) {
    const QString email = bodyText(request, "email");
    if (!context.world.userByEmail(email))
        return replies::badRequest(QStringLiteral("Email tidak terdaftar"));
    // The number is written in hex without padding, so 255 would give "rst-ff". The token is not
    // in the reply; it is kept in the world's resetTokens.
    const QString token =
        QStringLiteral("rst-%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
    context.world.resetTokens.insert(token, email);
    return replies::message(
        QStringLiteral("Tautan atur ulang kata sandi telah dikirim ke email Anda"));
}

RouteReply setPassword(RouteContext context, const RouteRequest& request) {
    const QString token = request.queryText(key("token")).value_or(QString());
    // An unknown token and one already used both give an empty email and the same refusal.
    const QString email = context.world.resetTokens.value(token);
    if (email.isEmpty())
        return replies::badRequest(QStringLiteral("Tautan tidak valid atau sudah kedaluwarsa"));
    const QString password = request.body.value(key("new_password")).toString();
    // Eight characters pass, seven do not. A refusal here or below leaves the reset token in
    // place, so the user can try again with the same link.
    if (password.size() < 8)
        return replies::badRequest(QStringLiteral("Kata sandi minimal 8 karakter"));
    if (password != request.body.value(key("confirm_password")).toString())
        return replies::badRequest(QStringLiteral("Konfirmasi kata sandi tidak sama"));
    QJsonObject* user = context.world.userByEmail(email);
    if (!user)
        return replies::notFound(QStringLiteral("Pengguna tidak ditemukan"));
    // Must come before the accounts call below, which is handed this row and so gets it with the
    // account already active.
    if (request.body.value(key("is_new")).toBool())
        user->insert(key("is_active"), true);
    context.accounts.setPassword(email, password, *user);
    // Removed only after the password is saved, which makes the token good for one successful
    // change.
    context.world.resetTokens.remove(token);
    context.world.announce(key("users"));
    return replies::message(QStringLiteral("Kata sandi berhasil disimpan"));
}

} // namespace

void addAuthRoutes(RouteTable& table, RouteContext context) {
    // Ties the context to a handler, so each line below names just the function.
    const auto bind = [context](ContextHandler handler) { return with(context, handler); };
    table.add("POST", key("auth/signin"), bind(signIn), RouteAccess::Public);
    table.add("POST", key("auth/refresh-token"), bind(refreshToken), RouteAccess::Public);
    table.add("POST", key("auth/reset-password"), bind(requestReset), RouteAccess::Public);
    table.add("POST", key("account/update-password"), bind(setPassword), RouteAccess::Public);
    // From here on the routes are not public: logout needs the token it revokes, and verify needs
    // the user behind it.
    table.add("POST", key("auth/logout"), bind(logout));
    table.add("GET", key("auth/verify"), bind(verify));
    table.add("GET", key("auth/check-migrated"), [](const RouteRequest&) {
        return replies::data(QJsonObject{{key("is_migrated"), true}});
    });
    // Checks that a device id is there and confirms; the handler itself keeps nothing.
    table.add("POST", key("auth/save_token"), [](const RouteRequest& request) {
        if (bodyText(request, "device_id").isEmpty())
            return replies::badRequest(QStringLiteral("device_id wajib diisi"));
        return replies::message(QStringLiteral("Token perangkat tersimpan"));
    });
}

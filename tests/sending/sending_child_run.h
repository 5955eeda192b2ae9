#pragma once

// How a test starts tests/sending/child: another run of the app's sending code, over a box
// folder of the test's and the test's fake backend, signed in as the seed user.

#include "reply_items.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

namespace sending_child_run {

// The child's arguments for sending `reply` to the fixture's buyer, after `flags`.
inline QStringList arguments(FakeBackend& backend, const QString& folder,
                             const MessageCubit::Reply& reply, QStringList flags = {}) {
    const auto session = backend.accounts().signIn(seedEmail(), seedPassword());
    if (reply.extraInfo)
        flags.append(QStringLiteral("--extra=") +
                     QString::fromUtf8(QJsonDocument(*reply.extraInfo).toJson()));
    flags += {folder,
              backend.baseUrl().toString(),
              session->token,
              QString::number(ThreadFixture::buyer),
              QString::number(ThreadFixture::store),
              reply.content.value_or(QString())};
    if (reply.imagePath)
        flags.append(*reply.imagePath);
    return flags;
}

inline bool start(QProcess& child, const QStringList& arguments) {
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/sending_child"),
                arguments);
    return child.waitForStarted(60000);
}

} // namespace sending_child_run

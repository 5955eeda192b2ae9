#include "frame/toast_activation.h"
#include "fuzz_target.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The launch payload of an activated notification, as the system hands it back (on Windows
// through the command line, so anything may arrive): taken only as two whole ids within the
// exact range of a double, and ids written into a payload read back unchanged.
PELNARI_FUZZ_TARGET(notification_payload) {
    const auto ids = ToastActivation::parse(QString::fromUtf8(input));
    if (!ids)
        return;
    constexpr qint64 exact = 9'000'000'000'000'000;
    for (const qint64 id : {ids->first, ids->second})
        fuzz::check(id >= -exact && id <= exact, "an id beyond the exact range");
    const QJsonObject payload{{QStringLiteral("buyerId"), double(ids->first)},
                              {QStringLiteral("storeId"), double(ids->second)}};
    const QString written = QString::fromUtf8(QJsonDocument(payload).toJson());
    fuzz::check(ToastActivation::parse(written) == ids, "ids written into a payload differ");
}

/*
 * Turns product JSON, video lengths and sender names into the texts of attachment bubbles, and
 * asks where a video is to be saved. The helpers at the top accept JSON values sent as numbers or
 * as text, and the price and stock lines are built on them. The duration methods for QML only
 * guard their input and pass on to the free function, while pickVideoSaveLocation starts a
 * detached coroutine whose answer arrives later as a signal.
 */
#include "thread/attachment_rules.h"

#include "core/configs/deployment_settings.h"
#include "core/platform/url_opener.h"
#include "core/utils/detached_task.h"
#include "core/utils/file_utils.h"
#include "core/utils/string_extension.h"
#include "cubits/save_image/saved_file_name.h"
#include "feature/presentation/widgets/custom_toast.h"
#include "feature/presentation/widgets/open_link.h"
#include "injection/service_locator.h"
#include "video/video_address.h"

#include <QJsonValue>
#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <cmath>
#include <optional>

namespace {

using namespace Qt::Literals::StringLiterals;

// A missing key and an explicit null both count as absent; 0 and an empty string count as present.
bool attachmentHolds(const QJsonObject& map, QLatin1StringView key) {
    const QJsonValue value = map.value(key);
    return !value.isUndefined() && !value.isNull();
}

// A whole number given as a number or as its decimal text.
std::optional<qint64> attachmentWholeNumber(const QJsonValue& value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        // The bound lies just below 2^53, up to which a double holds whole numbers exactly, and it
        // keeps the cast in range. 12000 passes, 12000.5 does not.
        if (std::isfinite(number) && std::trunc(number) == number && std::abs(number) < 9.0e15)
            return static_cast<qint64>(number);
        return std::nullopt;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// A number given as a number or as its text; 0 for anything else.
double attachmentRealNumber(const QJsonValue& value) {
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? value.toDouble() : 0;
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(number))
            return number;
    }
    return 0;
}

// Format 'f' with no decimals avoids exponent notation, so 1500000 is passed on as "1500000" and
// not as "1.5e+06".
QString attachmentRupiah(double amount) {
    return StringExtension::convertToRupiah(QString::number(amount, 'f', 0));
}

QString attachmentValueText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return {};
}

// Both parameters are copies because the coroutine outlives its caller. The rules object may be
// destroyed while the dialog is open, so the QPointer is tested again after the wait.
QCoro::Task<> askVideoSaveLocation(QPointer<AttachmentRules> rules, QString name) {
    std::optional<QString> path;
    try {
        path = co_await di().get<FileUtils>().pickVideoSaveLocation(name);
    } catch (const FileDialogUnavailable&) {
        CustomToast::instance().showError(qtTrId("file_dialog_unavailable"));
        co_return;
    }
    if (rules && path && !path->isEmpty())
        emit rules->videoSaveLocationPicked(*path, name);
}

} // namespace

namespace attachment_rules {

QString priceLine(const QJsonObject& product) {
    const bool hasMin = attachmentHolds(product, "min_price"_L1);
    const bool hasMax = attachmentHolds(product, "max_price"_L1);
    if (!hasMin && !hasMax) {
        const QLatin1StringView key =
            attachmentHolds(product, "price"_L1) ? "price"_L1 : "current_price"_L1;
        const QJsonValue price = product.value(key);
        if (!attachmentHolds(product, key))
            return {};
        // The number 12500 and the text "12500" both get rupiah formatting; a value such as "12.5"
        // is not whole and is shown as it came.
        if (const std::optional<qint64> whole = attachmentWholeNumber(price))
            return attachmentRupiah(static_cast<double>(*whole));
        return attachmentValueText(price);
    }
    const double min = attachmentRealNumber(product.value("min_price"_L1));
    const double max = hasMax ? attachmentRealNumber(product.value("max_price"_L1)) : 0;
    QString line;
    // With 10000 and 25000 both ends are shown; with 25000 and 25000 the first part is left out,
    // so the same price does not appear twice.
    if (min != 0 && min < max)
        line = attachmentRupiah(min) + " - "_L1;
    if (hasMax)
        line += attachmentRupiah(max);
    return line;
}

StockLine stockLine(const QJsonObject& product) {
    const QJsonValue value = product.value("total_available_stock"_L1);
    // An absent stock becomes 0 and unreadable text becomes no value; both return the default
    // StockLine, which is out of stock.
    const std::optional<qint64> stock = attachmentHolds(product, "total_available_stock"_L1)
                                            ? attachmentWholeNumber(value)
                                            : std::optional<qint64>(0);
    if (!stock || *stock < 1)
        return {};
    static const QLocale indonesian(QLocale::Indonesian, QLocale::Indonesia);
    return {false, indonesian.toString(*stock)};
}

QString durationLabel(qint64 milliseconds) {
    if (milliseconds < 1000)
        return {};
    // Minutes are not carried into hours: 65400 ms gives "1:05" and 3600000 ms gives "60:00".
    const qint64 seconds = milliseconds / 1000;
    return QString::number(seconds / 60) + u':' +
           QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString videoSaveName(const QString& senderName, const QDateTime& at) {
    const QString stamp = at.toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString sender = saved_file_name::sanitised(senderName);
    return sender.isEmpty() ? stamp : sender + u'_' + stamp;
}

bool isWebAddress(const QString& address) {
    return !address.isEmpty() && VideoAddress::isAllowed(QUrl(address.trimmed()));
}

} // namespace attachment_rules

// NaN and infinity are caught first, because casting them to an integer is undefined.
QString AttachmentRules::durationLabel(double milliseconds) const {
    return std::isfinite(milliseconds)
               ? attachment_rules::durationLabel(static_cast<qint64>(milliseconds))
               : QString();
}

// An object without a "duration" property yields an invalid variant, which reads as 0 and so gives
// an empty label.
QString AttachmentRules::durationLabelOf(const QObject* player) const {
    return player ? attachment_rules::durationLabel(player->property("duration").toLongLong())
                  : QString();
}

void AttachmentRules::pickVideoSaveLocation(const QString& senderName) {
    // The time stamp is taken when the dialog is asked for, not when it is answered.
    const QString name = attachment_rules::videoSaveName(senderName, QDateTime::currentDateTime());
    runDetached(askVideoSaveLocation(QPointer<AttachmentRules>(this), name));
}

void AttachmentRules::openCodecHelp() const {
    openLinkOrTell(DeploymentSettings::load().videoCodecHelpUrl, di().get<UrlOpener>());
}

/*
 * Holds the backend's data in memory, filled from a folder of JSON seed files. load() moves the
 * seed dates by the time passed since the seeds' anchor, fills the tables and notes each
 * conversation's last activity. After that, addMessage() stores a message, raises its buyer to the
 * top of the activity order and emits signals, which is how listeners such as the event streams
 * learn of it.
 */
#include "world/fake_world.h"

#include "world/seed_dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>

namespace {

// Reads one optional seed file; an absent file gives an empty object.
bool readSeedFile(const QString& path, QJsonObject* out, QString* error) {
    QFile file(path);
    if (!file.exists()) {
        *out = {};
        return true;
    }
    // Only a file that exists but cannot be opened is an error; the caller may pass no `error` to
    // fill.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // The root must be an object. Broken JSON gives a null document and ends here too.
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    *out = doc.object();
    return true;
}

// A missing or unreadable date counts as 0, which places the conversation behind those with later
// dates.
qint64 epochOf(const QJsonValue& sendDate) {
    const QDateTime time = QDateTime::fromString(sendDate.toString(), Qt::ISODate);
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

} // namespace

FakeWorld::FakeWorld(QObject* parent)
    : QObject(parent) {}

bool FakeWorld::load(const QString& folder, const QDateTime& now, QString* error) {
    const QDir dir(folder);
    QJsonObject world;
    if (!readSeedFile(dir.filePath(QStringLiteral("world.json")), &world, error))
        return false;
    const QDateTime anchor =
        QDateTime::fromString(world.value(QLatin1String("anchor_time")).toString(), Qt::ISODate);
    // Cut to whole minutes, so the seconds of seed times stay as written: 125 seconds since the
    // anchor shift them by 120. Without a valid anchor nothing is shifted.
    const qint64 seconds = anchor.isValid() ? anchor.secsTo(now) / 60 * 60 : 0;

    // Empty only when reading failed. An absent file still gives an object, so its tables just end
    // up empty.
    const auto read = [&](const char* name) -> std::optional<QJsonObject> {
        QJsonObject seed;
        if (!readSeedFile(dir.filePath(QString::fromLatin1(name)), &seed, error))
            return std::nullopt;
        return shiftSeedDates(seed, seconds).toObject();
    };
    // Dereferences the optional unchecked, so call it only after the test for failed seeds below.
    // A missing key gives an empty array.
    const auto list = [](const std::optional<QJsonObject>& seed, const char* key) {
        return seed->value(QLatin1String(key)).toArray();
    };

    world = shiftSeedDates(world, seconds).toObject();
    channels = world.value(QLatin1String("channels")).toArray();
    integrations = world.value(QLatin1String("tokopedia_integrations")).toArray();
    features = world.value(QLatin1String("features")).toObject();
    changelogs = world.value(QLatin1String("changelogs")).toArray();
    defaultSettings = world.value(QLatin1String("default_settings")).toObject();
    const QJsonObject userSettings = world.value(QLatin1String("user_settings")).toObject();
    // Keys are stored in lower case, so a lookup must use lower case as well.
    for (auto it = userSettings.begin(); it != userSettings.end(); ++it)
        settings.insert(it.key().toLower(), it.value().toObject());
    const QJsonObject resets = world.value(QLatin1String("reset_tokens")).toObject();
    for (auto it = resets.begin(); it != resets.end(); ++it)
        resetTokens.insert(it.key(), it.value().toString());

    // All files are read before a table is filled, so a failure leaves the tables as they were.
    // The fields taken from world.json are already replaced by then.
    const auto storeSeed = read("stores.json");
    const auto inboxSeed = read("conversations.json");
    const auto messageSeed = read("messages.json");
    const auto orderSeed = read("orders.json");
    const auto catalogueSeed = read("catalogue.json");
    const auto toolSeed = read("inbox_tools.json");
    const auto templateSeed = read("templates.json");
    const auto teamSeed = read("team.json");
    if (!storeSeed || !inboxSeed || !messageSeed || !orderSeed || !catalogueSeed || !toolSeed ||
        !templateSeed || !teamSeed)
        return false;

    stores.load(list(storeSeed, "stores"));
    omnichannelStores.load(list(storeSeed, "omnichannel_stores"));
    conversations.load(list(inboxSeed, "conversations"));
    buyerDetails.load(list(inboxSeed, "buyer_details"));
    messages.load(list(messageSeed, "messages"));
    orders.load(list(orderSeed, "orders"));
    products.load(list(catalogueSeed, "products"));
    vouchers.load(list(catalogueSeed, "vouchers"));
    stickers.load(list(catalogueSeed, "stickers"));
    tags.load(list(toolSeed, "tags"));
    views.load(list(toolSeed, "views"));
    categories.load(list(templateSeed, "categories"));
    quickReplies.load(list(templateSeed, "quick_replies"));
    autoReplies.load(list(templateSeed, "auto_replies"));
    assistants.load(list(templateSeed, "assistants"));
    users.load(list(teamSeed, "agents"));
    groups.load(list(teamSeed, "groups"));

    // Entries of an earlier load must go, or touch() would still rank new activity against them.
    m_activity.clear();
    for (const QJsonObject& row : conversations.rows())
        m_activity.insert(row.value(QLatin1String("buyer_id")).toInteger(),
                          epochOf(row.value(QLatin1String("send_date"))));
    return true;
}

const QJsonObject* FakeWorld::userByEmail(const QString& email) const {
    // The cast selects the non-const overload; without it this method would call itself forever.
    return const_cast<FakeWorld*>(this)->userByEmail(email);
}

QJsonObject* FakeWorld::userByEmail(const QString& email) {
    for (const QJsonObject& row : users.rows()) {
        // Ignores case, and the first match wins. The loop sees rows as const, so find() supplies
        // the pointer that callers may write through.
        if (row.value(QLatin1String("email")).toString().compare(email, Qt::CaseInsensitive) == 0)
            return users.find(row.value(QLatin1String("user_id")));
    }
    return nullptr;
}

// Makes this buyer strictly the most recent, even against seeds dated in the future or activity in
// the same second. At time 1000 with activities 1000 and 1004, `top` goes to 1001 and then to
// 1005.
void FakeWorld::touch(qint64 buyerId) {
    qint64 top = QDateTime::currentSecsSinceEpoch();
    for (const qint64 activity : std::as_const(m_activity))
        top = std::max(top, activity + 1);
    m_activity.insert(buyerId, top);
}

QJsonObject FakeWorld::addMessage(QJsonObject message) {
    // An id given by the caller is dropped; listeners and the caller get the row as insert()
    // returns it.
    message.remove(QStringLiteral("message_id"));
    const QJsonObject stored = messages.insert(message);
    const qint64 buyerId = stored.value(QLatin1String("buyer_id")).toInteger();
    // Comes before the signals, so a listener that reads the activity order already finds this
    // buyer on top.
    touch(buyerId);
    const QJsonObject* conversation = conversations.find(buyerId);
    // A message whose buyer has no conversation is still announced, with an empty object.
    emit messageAdded(stored, conversation ? *conversation : QJsonObject());
    emit changed(QStringLiteral("conversations"));
    return stored;
}

namespace {

// In the sellers' time zone.
QString stamp(const QDateTime& utc) {
    // A fixed offset of seven hours: 20:30 UTC becomes 03:30+07:00 on the next day.
    return utc.toOffsetFromUtc(7 * 3600).toString(Qt::ISODate);
}

} // namespace

QString FakeWorld::now() {
    return stamp(QDateTime::currentDateTimeUtc());
}

// Unlike now(), this adds the clock offset in seconds. touch() reads the real clock, so the offset
// does not enter the rank it gives.
QString FakeWorld::messageTime() const {
    return stamp(QDateTime::currentDateTimeUtc().addSecs(m_clockOffset));
}

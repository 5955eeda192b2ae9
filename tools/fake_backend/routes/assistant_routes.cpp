/*
 * Serves the AI assistant endpoints: listing, reading, writing and removing stored assistants,
 * plus a preview chat and a size chart reader. Writes run in a fixed order: the role check, then
 * validation, then the change to the world's rows, and last the announcement of "assistants".
 * Create and update share fillTemplate, so both accept the same fields. The preview and the chart
 * reader leave the world alone and build their answers from the request and fixed texts.
 */
#include "routes/route_helpers.h"
#include "routing/multipart.h"
#include "world/served_rows.h"

using namespace helpers;

namespace {

// The fields a list item carries. The detail route sends the whole row, so a field that the list
// should show as well has to be added here.
const char* const listKeys[] = {"id",         "title",           "created_at",
                                "created_by", "updated_at",      "updated_by",
                                "stores",     "mode_auto_reply", "mode_assist_only"};

// Searches the titles first, then cuts the rows down to listKeys, and hands the full result to the
// page request, so paging works on the matches and not on all rows.
RouteReply assistantList(RouteContext context, const RouteRequest& request) {
    const QList<QJsonObject> rows =
        searched(context.world.assistants.rows(), request.queryText(key("q")).value_or(QString()),
                 {"title"});
    QList<QJsonObject> out;
    for (const QJsonObject& row : rows) {
        QJsonObject item;
        // A field the row lacks reads as undefined, and inserting undefined leaves the key out, so
        // the item omits it rather than sending null.
        for (const char* name : listKeys)
            item.insert(key(name), row.value(key(name)));
        out.append(item);
    }
    return PageRequest::from(request).reply(out);
}

// An id that cannot be read becomes -1 and goes through the same lookup, so it ends in the same
// "not found" reply as an id without a row.
RouteReply assistantDetail(RouteContext context, const RouteRequest& request) {
    const QJsonObject* row = context.world.assistants.find(request.idParam(key("id")).value_or(-1));
    if (!row)
        return replies::notFound(QStringLiteral("Asisten AI tidak ditemukan"));
    return replies::data(*row);
}

// Only admins keep assistants: agents are refused.
std::optional<RouteReply> assistantWriteRefused(const RouteContext& context,
                                                const RouteRequest& request) {
    // Returning nullopt lets the caller go on. Callers run this before they look at the body, so a
    // refused user gets 403 even when the body is invalid too.
    if (currentUser(context, request).value(key("role_id")).toInt() == 4)
        return replies::error(403, QStringLiteral("Hanya admin yang dapat mengubah asisten AI"));
    return std::nullopt;
}

// The stored template for a create or update body; false with a reason when it is invalid.
bool fillTemplate(RouteContext context, const RouteRequest& request, QJsonObject* row,
                  QString* problem) {
    // Both checks that can fail, title and stores, come before the first insert into the row, so a
    // false return leaves the row as it was.
    if (bodyText(request, "title").isEmpty()) {
        *problem = QStringLiteral("Nama asisten wajib diisi");
        return false;
    }
    QJsonArray stores;
    // A body without "store_ids" counts as an empty list: the assistant is then saved with no
    // stores, not refused.
    for (const qint64 storeId : bodyIds(request, "store_ids").value_or(QList<qint64>())) {
        // The whole store object goes into the row, not just its id. It is a copy taken at saving
        // time, which the list and detail routes send as it stands.
        const QJsonObject store = served::store(context.world, storeId);
        if (store.isEmpty()) {
            *problem = QStringLiteral("Toko tidak ditemukan");
            return false;
        }
        stores.append(store);
    }
    // Each field is overwritten, also when the body lacks it: the missing value is undefined,
    // which removes the key from the row. An update therefore has to send the full template, not
    // just what changed.
    for (const char* name :
         {"title", "mode_auto_reply", "mode_assist_only", "fallback", "schedule_days",
          "schedule_start_time", "schedule_end_time", "is_24_hours", "regular_shipping_time",
          "sameday_shipping", "sameday_shipping_time", "instant_shipping", "instant_shipping_time",
          "holiday_shipping", "product_recommendation", "holiday_shipping_days",
          "custom_instructions", "charts"})
        row->insert(key(name), request.body.value(key(name)));
    row->insert(key("stores"), stores);
    const QString author = currentUser(context, request).value(key("email")).toString();
    row->insert(key("updated_at"), FakeWorld::now());
    row->insert(key("updated_by"), author);
    // The presence of "created_at" tells an update from a create. The creation fields are not
    // among those copied from the body, so a client cannot change them.
    if (!row->contains(key("created_at"))) {
        row->insert(key("created_at"), FakeWorld::now());
        row->insert(key("created_by"), author);
    }
    return true;
}

RouteReply createAssistant(RouteContext context, const RouteRequest& request) {
    if (auto refused = assistantWriteRefused(context, request))
        return *refused;
    QJsonObject row;
    QString problem;
    if (!fillTemplate(context, request, &row, &problem))
        return replies::badRequest(problem);
    // The reply is built from what insert returns, since the local row was never given an id here.
    const QJsonObject stored = context.world.assistants.insert(row);
    context.world.announce(key("assistants"));
    return replies::data(stored, QStringLiteral("Asisten AI berhasil dibuat"));
}

RouteReply updateAssistant(RouteContext context, const RouteRequest& request) {
    if (auto refused = assistantWriteRefused(context, request))
        return *refused;
    // The id comes from the body, as the PUT route has no id in its path.
    QJsonObject* found = context.world.assistants.find(request.body.value(key("id")));
    if (!found)
        return replies::notFound(QStringLiteral("Asisten AI tidak ditemukan"));
    // Starts from a copy of the stored row, which keeps its id and creation fields. The stored row
    // is replaced only once the template has passed validation.
    QJsonObject row = *found;
    QString problem;
    if (!fillTemplate(context, request, &row, &problem))
        return replies::badRequest(problem);
    *found = row;
    context.world.announce(key("assistants"));
    return replies::data(row, QStringLiteral("Asisten AI berhasil diubah"));
}

RouteReply removeAssistants(RouteContext context, const RouteRequest& request) {
    if (auto refused = assistantWriteRefused(context, request))
        return *refused;
    const auto ids = bodyIds(request, "ids");
    if (!ids || ids->isEmpty())
        return replies::badRequest(QStringLiteral("Pilih minimal satu asisten"));
    // The result of each removal is not looked at, so the reply is the same whether or not an id
    // had a row.
    for (const qint64 id : *ids)
        context.world.assistants.remove(id);
    context.world.announce(key("assistants"));
    return replies::message(QStringLiteral("Asisten AI berhasil dihapus"));
}

// Picks a canned answer by keyword, the first matching topic winning: size, then shipping, then
// holidays. "Hari Minggu kirim?" matches both shipping and holidays and gets the shipping answer.
QString previewAnswer(const QJsonObject& prompt, const QString& question) {
    const QString text = question.toLower();
    if (text.contains(QLatin1String("ukuran")) || text.contains(QLatin1String("size"))) {
        const QJsonArray charts = prompt.value(key("charts")).toArray();
        if (!charts.isEmpty())
            return QStringLiteral("Untuk ukuran bisa cek tabel ini ya kak: %1")
                .arg(charts.first().toObject().value(key("description")).toString());
        return QStringLiteral("Untuk ukuran silakan cek tabel ukuran di deskripsi produk ya kak.");
    }
    // "pengiriman" does not contain "kirim", so it needs its own test, while "dikirim" is caught
    // by the first.
    if (text.contains(QLatin1String("kirim")) || text.contains(QLatin1String("pengiriman"))) {
        const QString cutOff = prompt.value(key("regular_shipping_time")).toString();
        if (!cutOff.isEmpty())
            return QStringLiteral(
                       "Pesanan yang masuk sebelum pukul %1 kami kirim di hari yang sama ya kak.")
                .arg(cutOff);
        return QStringLiteral("Pesanan dikirim maksimal 1x24 jam setelah pembayaran ya kak.");
    }
    if (text.contains(QLatin1String("libur")) || text.contains(QLatin1String("minggu")))
        return prompt.value(key("holiday_shipping")).toBool()
                   ? QStringLiteral("Kami tetap mengirim pesanan di hari libur kak.")
                   : QStringLiteral("Maaf kak, di hari libur pesanan belum dikirim.");
    return QStringLiteral("Halo kak, terima kasih sudah menghubungi %1. Ada yang bisa kami bantu?")
        .arg(prompt.value(key("title")).toString(QStringLiteral("toko kami")));
}

// One turn of the preview chat: the conversation so far comes back read, with the answer.
RouteReply preview(RouteContext, const RouteRequest& request) {
    const QJsonArray content = request.body.value(key("content")).toArray();
    const QJsonObject last = content.isEmpty() ? QJsonObject() : content.last().toObject();
    // A message without a role counts as the user's. An empty conversation gives an empty last
    // message, which fails the text check and is refused here as well.
    if (last.value(key("role")).toString(key("user")) != QLatin1String("user") ||
        last.value(key("content")).toString().trimmed().isEmpty())
        return replies::badRequest(QStringLiteral("Pesan uji coba tidak boleh kosong"));
    QJsonArray messages;
    qint64 nextId = 1;
    for (const QJsonValue& value : content) {
        QJsonObject message = value.toObject();
        // Messages without an id, or with a negative one, get the next free number, and nextId
        // moves past each id seen. With ids none, 7, none, the messages become 1, 7, 8 and the
        // answer gets 9.
        if (message.value(key("id")).toInteger(-1) < 0)
            message.insert(key("id"), nextId);
        nextId = std::max(nextId, message.value(key("id")).toInteger()) + 1;
        message.insert(key("status"), QStringLiteral("read"));
        if (message.value(key("created_at")).toString().isEmpty())
            message.insert(key("created_at"), FakeWorld::now());
        messages.append(message);
    }
    // The request body itself serves as the prompt, so the answer follows the settings sent with
    // this call, whether or not they were ever saved.
    messages.append(QJsonObject{
        {key("id"), nextId},
        {key("content"), previewAnswer(request.body, last.value(key("content")).toString())},
        {key("role"), QStringLiteral("seller")},
        {key("status"), QStringLiteral("delivered")},
        {key("created_at"), FakeWorld::now()},
        {key("error_message"), QJsonValue()}});
    return replies::data(QJsonObject{{key("messages"), messages}});
}

RouteReply chartToText(RouteContext, const RouteRequest& request) {
    const auto parts =
        parseMultipart(request.raw.header("Content-Type").value_or(QByteArray()), request.raw.body);
    // Needs a part named "image" that has data; a body that does not parse as multipart is refused
    // the same way. The image is not read any further: each accepted upload gets the same chart
    // text.
    const bool hasImage =
        parts && std::any_of(parts->begin(), parts->end(), [](const MultipartPart& part) {
            return part.name == QLatin1String("image") && !part.data.isEmpty();
        });
    if (!hasImage)
        return replies::badRequest(QStringLiteral("Gambar tabel ukuran wajib diunggah"));
    return replies::data(QJsonObject{
        {key("sizeChartType"), QStringLiteral("Tabel Ukuran Kaos")},
        {key("sizeChartInText"),
         QStringLiteral("S: lebar 46 cm, panjang 66 cm; M: lebar 49 cm, panjang 69 cm; "
                        "L: lebar 52 cm, panjang 72 cm; XL: lebar 55 cm, panjang 74 cm")}});
}

} // namespace

// None of these routes is marked public, so a valid access token is wanted, and the write handlers
// can look up the user behind it.
void addAssistantRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("ai/templates"), with(context, assistantList));
    table.add("GET", key("ai/template/{id}"), with(context, assistantDetail));
    table.add("POST", key("ai/template"), with(context, createAssistant));
    table.add("PUT", key("ai/template"), with(context, updateAssistant));
    table.add("POST", key("ai/template/bulk-remove"), with(context, removeAssistants));
    table.add("POST", key("ai/preview/send-message"), with(context, preview));
    table.add("POST", key("ai/chart/image-to-text"), with(context, chartToText));
}

/*
 * Takes picture uploads and serves stored pictures, made-up chat videos, the changelog and the
 * features of the signed-in user. Upload and download meet in context.images: upload stores the
 * bytes and answers with a reference made of the seed scheme and the stored name, and the file
 * handler serves bytes by name from there. Changelogs and features are read from context.world,
 * which they leave unchanged.
 */
#include "routes/route_helpers.h"
#include "routing/multipart.h"
#include "world/video_clip.h"

using namespace helpers;

namespace {

RouteReply upload(RouteContext context, const RouteRequest& request) {
    const auto parts =
        parseMultipart(request.raw.header("Content-Type").value_or(QByteArray()), request.raw.body);
    if (!parts)
        return replies::badRequest(QStringLiteral("Gunakan multipart/form-data"));
    for (const MultipartPart& part : *parts) {
        // Parts with other names and empty image parts are passed over. The first image with bytes
        // ends the loop, so a second one in the same request is not stored.
        if (part.name != QLatin1String("image") || part.data.isEmpty())
            continue;
        const QString name = context.images.store(part.fileName, part.data);
        return replies::data(QString::fromLatin1(ImageFiles::seedScheme) + name,
                             QStringLiteral("Gambar berhasil diunggah"));
    }
    return replies::badRequest(QStringLiteral("Berkas gambar wajib diunggah"));
}

RouteReply changelogs(RouteContext context, const RouteRequest& request) {
    const QString platform = request.queryText(key("platform")).value_or(QString());
    QList<QJsonObject> rows;
    for (const QJsonValue& entry : context.world.changelogs) {
        const QJsonObject row = entry.toObject();
        // Without a platform every entry is listed; otherwise the text must match exactly, case
        // included.
        if (platform.isEmpty() || row.value(key("platform")).toString() == platform)
            rows.append(row);
    }
    return PageRequest::from(request).reply(rows);
}

RouteReply features(RouteContext context, const RouteRequest& request) {
    const QJsonObject user = currentUser(context, request);
    // A copy, so that one user's ids do not stay behind in the world's shared object.
    QJsonObject data = context.world.features;
    data.insert(key("user_id"), user.value(key("user_id")));
    data.insert(key("username"), user.value(key("name")));
    data.insert(key("tenant_id"), user.value(key("tenant_id")));
    return replies::data(data);
}

// Pictures are public, as on a CDN: image views load them without the bearer header.
RouteReply file(RouteContext context, const RouteRequest& request) {
    const QString name = request.param(key("name"));
    // A bare "files" matches the {name...} route too, with an empty name. Two dots are refused
    // anywhere, so "a..b.png" also gets 404.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return replies::notFound();
    const auto [bytes, contentType] = context.images.serve(name);
    return {200, contentType, bytes};
}

// Chat videos, public like pictures: a playable clip for names ending in ".avi", else a
// made-up body of 300 kB for every name but "missing...".
RouteReply video(RouteContext, const RouteRequest& request) {
    const QString name = request.param(key("name"));
    // Checked before the ending, so "missing.avi" is a 404 and not a clip.
    if (name.isEmpty() || name.startsWith(QLatin1String("missing")))
        return replies::notFound();
    if (name.endsWith(QLatin1String(".avi")))
        return {200, QByteArrayLiteral("video/x-msvideo"), video_clip::avi()};
    QByteArray body(300 * 1000, '\0');
    // The bytes count from 0 to 250 and start over, so byte 251 is 0 again and each byte can be
    // checked from its offset.
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i % 251);
    return {200, QByteArrayLiteral("video/mp4"), body};
}

} // namespace

void addFileRoutes(RouteTable& table, RouteContext context) {
    table.add("POST", key("storage/upload"), with(context, upload));
    // Asked by the start checks before anyone has signed in.
    table.add("GET", key("changelogs"), with(context, changelogs), RouteAccess::Public);
    table.add("GET", key("features/tenant"), with(context, features));
    table.add("GET", key("files/{name...}"), with(context, file), RouteAccess::Public);
    table.add("GET", key("videos/{name...}"), with(context, video), RouteAccess::Public);
}

#include "routes/route_helpers.h"

using namespace helpers;

namespace {

// A shop's web page as a link in a chat points to: its title, description and picture in the
// page's head, as link previews read them.
RouteReply page(RouteContext, const RouteRequest& request) {
    const QString name = request.param(key("name"));
    if (name != QLatin1String("promo"))
        return {404, QByteArrayLiteral("text/html; charset=utf-8"),
                QByteArrayLiteral("<html><head><title>Tidak ada</title></head></html>")};
    const QByteArray html = QByteArrayLiteral(
        "<!DOCTYPE html>\n<html lang=\"id\"><head>\n"
        "<meta charset=\"utf-8\">\n"
        "<title>Gadget Murah Jaya</title>\n"
        "<meta property=\"og:title\" content=\"Promo Gajian &amp; Gratis Ongkir\">\n"
        "<meta property=\"og:description\" content=\"Diskon sampai 40% untuk ring light, "
        "keyboard mekanik dan aksesori lainnya. Berlaku sampai akhir pekan.\">\n"
        "<meta property=\"og:image\" content=\"fakefiles:products/7050207.png\">\n"
        "</head><body><h1>Promo</h1></body></html>\n");
    return {200, QByteArrayLiteral("text/html; charset=utf-8"), html};
}

} // namespace

void addPageRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("pages/{name}"), with(context, page), RouteAccess::Public);
}

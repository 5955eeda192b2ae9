#include "routes/route_helpers.h"

#include "world/fake_installers.h"

using namespace helpers;

// Desktop installers as the update prompt downloads them, public like a download site. A
// served program carries a made-up signature for the tests' installer starter: a last line
// "#signed-by:<publisher>:<SHA-256 of everything before it>". Names pick the case:
//   PelnariChat-<version>.exe            a signed program
//   PelnariChat-<version>-unsigned.exe   no signature
//   PelnariChat-<version>-tampered.exe   signed, then one byte changed
//   PelnariChat-<version>.zip            readme.txt, then setup/PelnariChat-Setup.exe (signed)
//   PelnariChat-<version>-slip.zip       a signed program named "../PelnariChat-Setup.exe"
//   anything else                        404
namespace {

RouteReply installer(RouteContext, const RouteRequest& request) {
    const QString name = request.param(key("name"));
    if (!name.startsWith(QLatin1String("PelnariChat-")) || name.contains(QLatin1Char('/')))
        return replies::notFound();
    const QByteArray binary = QByteArrayLiteral("application/octet-stream");
    const QByteArray zip = QByteArrayLiteral("application/zip");
    if (name.endsWith(QLatin1String("-unsigned.exe")))
        return {200, binary, fake_installers::program(name)};
    if (name.endsWith(QLatin1String("-tampered.exe"))) {
        QByteArray body = fake_installers::signedBody(fake_installers::program(name));
        body[20] = 'X';
        return {200, binary, body};
    }
    if (name.endsWith(QLatin1String("-slip.zip")))
        return {
            200, zip,
            fake_installers::zip({{"../PelnariChat-Setup.exe",
                                   fake_installers::signedBody(fake_installers::program(name))}})};
    if (name.endsWith(QLatin1String(".zip")))
        return {
            200, zip,
            fake_installers::zip({{"readme.txt", "Jalankan setup."},
                                  {"setup/", QByteArray()},
                                  {"setup/PelnariChat-Setup.exe",
                                   fake_installers::signedBody(fake_installers::program(name))}})};
    if (name.endsWith(QLatin1String(".exe")) && !name.contains(QLatin1String("missing")))
        return {200, binary, fake_installers::signedBody(fake_installers::program(name))};
    return replies::notFound();
}

} // namespace

void addInstallerRoutes(RouteTable& table, RouteContext context) {
    table.add("GET", key("downloads/{name...}"), with(context, installer), RouteAccess::Public);
}

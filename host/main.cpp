// The native program: starts the UI engine and hands it to the application library that
// lies in the "data" folder beside this program.
#include <QGuiApplication>
#include <QLibrary>
#include <QQmlApplicationEngine>
#include <cstdio>

namespace {

using AppEntry = void (*)(QQmlApplicationEngine*);

QString applicationLibraryPath() {
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/app");
#else
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data/libapp");
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("PelnariChat"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Pelnari Chat"));
    QGuiApplication::setOrganizationName(QStringLiteral("Pelnari"));

    QQmlApplicationEngine engine;
    QLibrary library(applicationLibraryPath());
    auto entry = reinterpret_cast<AppEntry>(library.resolve("pelnari_app_main"));
    if (!entry) {
        std::fprintf(stderr, "cannot start the application library: %s\n",
                     qPrintable(library.errorString()));
        return 1;
    }
    entry(&engine);
    return app.exec();
}

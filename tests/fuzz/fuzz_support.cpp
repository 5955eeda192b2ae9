#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

// Start-up of every libFuzzer program: an application object for the Qt parts that want one,
// and silence, since millions of runs would flood the terminal with the parsers' warnings.
// Fatal messages still abort.

namespace {

void pelnariFuzzQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(pelnariFuzzQuiet);
    static QCoreApplication application(*argc, *argv);
    return 0;
}

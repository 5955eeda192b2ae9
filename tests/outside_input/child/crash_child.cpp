// Starts the app's error hooks with the day's log in the documents folder it is given, then
// crashes as it is told: "abort" or "segfault".
#include "core/utils/error_logger.h"
#include "main/error_hooks.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    // The crashes are wanted: no core file of them is kept.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    const QString documents = arguments.at(1);
    ErrorLogger logger([documents] { return documents; });
    logger.initialize();
    setupErrorHandling(logger);

    if (arguments.at(2) == QLatin1String("abort"))
        std::abort();
    // Through a volatile address, so the compiler keeps the invalid write as written.
    volatile std::uintptr_t nowhere = 0;
    *reinterpret_cast<volatile int*>(nowhere) = 1;
    return 1;
}

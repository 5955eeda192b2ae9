#include "support/test_registry.h"

#include <QObject>
#include <sys/resource.h>

// A test program of two classes run by the shared test main, the second of which crashes:
// the program must end with the crash, as a one-class program does.
class PassingFirst : public QObject {
    Q_OBJECT
private slots:
    void passes() {}
};

class CrashingSecond : public QObject {
    Q_OBJECT
private slots:
    void crashes() {
        // The crash is wanted: no core file of it is kept.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
};

PELNARI_TEST(PassingFirst)
PELNARI_TEST(CrashingSecond)
#include "crashing_suite.moc"

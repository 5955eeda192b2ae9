#include "support/test_registry.h"

#include <QObject>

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
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
};

PELNARI_TEST(PassingFirst)
PELNARI_TEST(CrashingSecond)
#include "crashing_suite.moc"

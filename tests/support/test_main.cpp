#include "support/test_registry.h"

#include <QGuiApplication>
#include <QTest>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (const auto& make : TestRegistry::factories()) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

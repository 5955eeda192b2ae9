#include "qml_plugin_imports.h"
#include "support/test_registry.h"
#include "ui_support/ui_test_env.h"

#include <QGuiApplication>
#include <QTest>
#include <vector>

// Runs the registered test classes whose name starts with the group given as the first
// argument ("forgot_password" runs ForgotPassword...); the other arguments go to Qt Test.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    useIsolatedSettings();
    QString group;
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1 && argv[1][0] != '-') {
        group = QString::fromLocal8Bit(argv[1]).remove(QLatin1Char('_'));
        args.erase(args.begin() + 1);
    }
    int failures = 0;
    for (const auto& make : TestRegistry::factories()) {
        auto test = make();
        const QString name = QString::fromLatin1(test->metaObject()->className());
        if (!group.isEmpty() && !name.startsWith(group, Qt::CaseInsensitive))
            continue;
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}

// The start-up baseline: a bare Qt Quick window showing one text. It prints the wall-clock
// time of its first frame ("first frame <ms since the epoch>") and stays up until it is
// stopped, so its memory can be read beside the app's.
#include <QDateTime>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
Window {
    width: 900
    height: 600
    visible: true
    Text { anchors.centerIn: parent; text: "Pelnari Chat" }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            static bool printed = false;
            if (printed)
                return;
            printed = true;
            std::printf("first frame %lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stdout);
        },
        Qt::QueuedConnection);
    return app.exec();
}

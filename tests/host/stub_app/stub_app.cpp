// A stand-in for the application library: it loads the root named by PELNARI_STUB_ROOT, or
// a plain window, as the real library's start-up does at its end.
#include <QByteArray>
#include <QQmlApplicationEngine>
#include <QUrl>

extern "C" Q_DECL_EXPORT void pelnari_app_main(QQmlApplicationEngine* engine) {
    const QByteArray root = qgetenv("PELNARI_STUB_ROOT");
    if (!root.isEmpty()) {
        engine->load(QUrl::fromLocalFile(QString::fromLocal8Bit(root)));
        return;
    }
    engine->loadData("import QtQuick\nWindow { objectName: \"stubRoot\" }\n");
}

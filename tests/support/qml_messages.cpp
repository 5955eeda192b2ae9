/*
 * Installs a Qt message handler that turns faults logged by the app's QML into failures of the
 * running test. Each message goes to the earlier handler first and is then judged by isQmlFault,
 * which weighs its severity, its origin and the list of allowed patterns. The earlier handler is
 * kept in a global because Qt's handlers are plain functions that carry no state.
 */
#include "support/qml_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QThread>
#include <array>

namespace {

// Where the app's QML modules and the tests' own QML modules live.
constexpr QLatin1String appQml("qrc:/qt/qml/Pelnari/");

struct AllowedMessage {
    const char* pattern;
    const char* reason;
};

// Messages that name our QML but are not our fault. One line each, with the reason.
constexpr std::array allowedMessages{
    AllowedMessage{"QML \\w*Image: (Connection refused|Host .* not found|Connection closed)",
                   "Qt warns of every picture it could not download; the page shows its stand-in"},
};

bool matchesAny(const auto& list, const QString& text) {
    // The pattern may match anywhere in the text, so a file and line prefix doesn't matter.
    for (const AllowedMessage& allowed : list)
        if (text.contains(QRegularExpression(QLatin1String(allowed.pattern))))
            return true;
    return false;
}

QtMessageHandler g_testHandler = nullptr;

void checkQmlMessage(QtMsgType kind, const QMessageLogContext& context, const QString& text) {
    if (g_testHandler)
        g_testHandler(kind, context, text);
    // A failure can only be charged to a test function that is running, so messages from other
    // threads or from outside a test are passed on and not judged.
    const bool onTestThread =
        QCoreApplication::instance() && QThread::currentThread() == qApp->thread();
    if (!onTestThread || !QTest::currentTestFunction() || !isQmlFault(kind, context.file, text))
        return;
    QTest::qFail(qPrintable(QStringLiteral("QML logged a fault: ") + text),
                 context.file ? context.file : "", context.line);
}

} // namespace

bool isQmlFault(QtMsgType kind, const char* file, const QString& text) {
    if (kind != QtWarningMsg && kind != QtCriticalMsg && kind != QtFatalMsg)
        return false;
    // The origin may show in the text or in the file, which may be null. A warning starting
    // "qrc:/qt/qml/Pelnari/Main.qml:12: TypeError" counts, while the same text at debug level was
    // already turned away above.
    const bool ours = text.contains(appQml) || QLatin1String(file ? file : "").startsWith(appQml) ||
                      text.contains(QLatin1String("Component is not ready"));
    return ours && !matchesAny(allowedMessages, text);
}

void watchQmlMessages() {
    const QtMessageHandler previous = qInstallMessageHandler(checkQmlMessage);
    // On a repeated call the previous handler is checkQmlMessage itself. Storing it would make the
    // handler call itself without end.
    if (previous != checkQmlMessage)
        g_testHandler = previous;
}

#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Notes every message that tells of a fault in the QML while it lives: a QML or JavaScript
// warning, a binding loop, a TypeError or a ReferenceError. Each message still reaches the
// handler that was there before (the test's own, which prints it).
class LogWatch {
public:
    LogWatch()
        : m_previous(qInstallMessageHandler(&LogWatch::handle)) {
        s_current = this;
    }
    ~LogWatch() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    QStringList faults() const {
        const QMutexLocker lock(&m_lock);
        return m_faults;
    }

    static bool isFault(QtMsgType kind, const char* category, const QString& text) {
        for (const char* sign : {"Binding loop", "TypeError", "ReferenceError"})
            if (text.contains(QLatin1String(sign)))
                return true;
        if (kind != QtWarningMsg && kind != QtCriticalMsg && kind != QtFatalMsg)
            return false;
        const QLatin1String from(category ? category : "");
        return from == QLatin1String("qml") || from == QLatin1String("js") ||
               from.startsWith(QLatin1String("qt.qml")) || text.startsWith(u"qrc:/") ||
               text.startsWith(u"file:/");
    }

private:
    static void handle(QtMsgType kind, const QMessageLogContext& context, const QString& text) {
        if (LogWatch* watch = s_current; watch && isFault(kind, context.category, text)) {
            const QMutexLocker lock(&watch->m_lock);
            watch->m_faults.append(text);
        }
        if (s_current && s_current->m_previous)
            s_current->m_previous(kind, context, text);
    }

    static inline LogWatch* s_current = nullptr;
    QtMessageHandler m_previous;
    mutable QMutex m_lock;
    QStringList m_faults;
};

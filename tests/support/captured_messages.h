#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every Qt message written while it lives, with its kind, instead of printing it.
class CapturedMessages {
public:
    CapturedMessages()
        : m_previous(qInstallMessageHandler(&CapturedMessages::handle)) {
        s_current = this;
    }
    ~CapturedMessages() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    QStringList texts;
    QList<QtMsgType> kinds;

    bool contains(const QString& part) const { return texts.join(u'\n').contains(part); }
    // True when a message of this kind holds `part`.
    bool contains(QtMsgType kind, const QString& part) const {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (kinds.at(i) == kind && texts.at(i).contains(part))
                return true;
        }
        return false;
    }

private:
    static void handle(QtMsgType kind, const QMessageLogContext&, const QString& text) {
        if (!s_current)
            return;
        s_current->texts.append(text);
        s_current->kinds.append(kind);
    }

    static inline CapturedMessages* s_current = nullptr;
    QtMessageHandler m_previous;
};

#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that the network layer reads once and cannot rewind. Qt sends a request
// again by itself when its connection closes before the answer, rewinding the body to do so;
// for a request that changes data that would do the change twice (a reply posted twice).
// With this body the second sending fails instead, and the caller sees the connection error.
class OneShotBody : public QIODevice {
    Q_OBJECT
public:
    explicit OneShotBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

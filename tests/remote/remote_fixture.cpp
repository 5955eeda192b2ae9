/*
 * Signs in on construction, then supplies canned 200 replies and a small PNG kept in the fixture's
 * temporary directory.
 */
#include "remote_fixture.h"

#include <QBuffer>
#include <QImage>

RemoteFixture::RemoteFixture() {
    http.signIn();
}

void RemoteFixture::answer(const QByteArray& method, const QString& pattern,
                           const QByteArray& body) {
    // Injected as a fault, so clearFaults() is how tests remove it.
    http.backend.injectFault(method, pattern, FakeFault::withStatus(200, body));
}

QString RemoteFixture::imagePath() const {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return writeFile(m_files.path(), QStringLiteral("chart.png"), png);
}

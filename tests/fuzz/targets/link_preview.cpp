#include "fuzz_target.h"
#include "thread/link_preview_client.h"

#include <QString>
#include <QStringView>
#include <QUrl>

namespace {

bool previewTextFits(const QString& text, qsizetype length) {
    return text.size() <= length && QStringView(text).isValidUtf16() && text == text.trimmed();
}

} // namespace

// A web page's head as any server may send it: the preview's texts stay within their lengths,
// whole characters without surrounding blanks, and the picture's address is an http or https
// one with a host, whatever the page names.
PELNARI_FUZZ_TARGET(link_preview) {
    static const QUrl page(QStringLiteral("https://toko-contoh.test/produk/123?warna=merah"));
    QUrl image;
    const LinkPreviewData data = LinkPreviewData::fromPage(input.toByteArray(), page, &image);
    fuzz::check(previewTextFits(data.title, 200), "a preview title out of shape");
    fuzz::check(previewTextFits(data.description, 300), "a preview description out of shape");
    fuzz::check(data.image.isEmpty(), "a picture without fetching it");
    if (!image.isEmpty())
        fuzz::check(image.isValid() && !image.host().isEmpty() &&
                        (image.scheme() == QLatin1String("http") ||
                         image.scheme() == QLatin1String("https")),
                    "a picture address that is not a web address");
    fuzz::check(LinkPreviewData::fromPage(input.toByteArray(), page, nullptr) == data,
                "the texts depend on asking for the picture");
}

// Pixel comparison of two screenshot folders; see scripts/screenshot-diff.
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QTextStream>

namespace {

// The number of unequal pixels and the smallest rectangle around them; the box stays null while
// the count is 0.
struct Difference {
    qsizetype pixels = 0;
    QRect box;
};

// Both images must have the same size, since the height and width of the first bound the loops
// over both; main compares the sizes before it calls this.
Difference compare(const QImage& before, const QImage& after) {
    Difference difference;
    // One common 32-bit format lets the rows be read as QRgb and makes files with different
    // storage formats comparable.
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x]) {
                ++difference.pixels;
                // Uniting with a null rectangle gives the other one, so the first hit sets the
                // box. Hits at (2,3) and (5,4) end as 4x2+2+3.
                difference.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return difference;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 when a picture differs and 0 when none does.
int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const QDir beforeDir(QString::fromLocal8Bit(argv[1]));
    const QDir afterDir(QString::fromLocal8Bit(argv[2]));
    const QStringList filter{QStringLiteral("*.png")};
    // The union of both folders, so a picture found in only one is still reported, and one found
    // in both is handled once.
    QSet<QString> names;
    for (const QString& name : beforeDir.entryList(filter, QDir::Files))
        names.insert(name);
    for (const QString& name : afterDir.entryList(filter, QDir::Files))
        names.insert(name);
    // A QSet has no fixed order; sorting keeps the report the same from run to run.
    QStringList sorted = names.values();
    sorted.sort();

    QTextStream out(stdout);
    int differing = 0;
    for (const QString& name : sorted) {
        const QImage before(beforeDir.filePath(name));
        const QImage after(afterDir.filePath(name));
        // A name missing from one folder loads as a null image there.
        if (before.isNull() || after.isNull()) {
            out << name << ": only " << (before.isNull() ? "after" : "before") << '\n';
            ++differing;
        } else if (before.size() != after.size()) {
            out << name << ": size " << before.width() << 'x' << before.height() << " -> "
                << after.width() << 'x' << after.height() << '\n';
            ++differing;
        } else if (const Difference d = compare(before, after); d.pixels > 0) {
            out << name << ": " << d.pixels << " pixels in " << d.box.width() << 'x'
                << d.box.height() << '+' << d.box.x() << '+' << d.box.y() << '\n';
            ++differing;
        }
    }
    out << differing << " of " << sorted.size() << " pictures differ\n";
    return differing > 0 ? 1 : 0;
}

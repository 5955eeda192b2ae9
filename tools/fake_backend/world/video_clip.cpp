/*
 * Writes a complete AVI file into a byte array, piece by piece from the inside out, because each
 * chunk starts with the size of its content. The headers come first, then the frames, then an
 * index that points back at them. Numbers are written in little-endian order on any machine, as
 * the format requires.
 */
#include "world/video_clip.h"

#include <QtEndian>

namespace {

void clipPut32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void clipPut16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

QByteArray clipChunk(const char* id, const QByteArray& data) {
    QByteArray out(id, 4);
    clipPut32(out, quint32(data.size()));
    out += data;
    // Chunks start at even offsets. The padding byte is not counted in the size written above: 5
    // bytes of data give size 5 and a chunk of 14 bytes.
    if (data.size() % 2)
        out.append('\0');
    return out;
}

QByteArray clipList(const char* type, const QByteArray& data) {
    return clipChunk("LIST", QByteArray(type, 4) + data);
}

// A colour ramp that moves with the frame, bottom-up rows of blue, green, red.
QByteArray clipFrame(int index) {
    using namespace video_clip;
    QByteArray frame;
    // A row takes 160 * 3 = 480 bytes. Bitmap rows must fill a multiple of four bytes, which 480
    // does; a width that does not would need padding here and in the frame sizes of avi().
    frame.reserve(widthPixels * heightPixels * 3);
    for (int y = 0; y < heightPixels; ++y) {
        for (int x = 0; x < widthPixels; ++x) {
            frame.append(char(x * 255 / widthPixels));
            frame.append(char(y * 255 / heightPixels));
            // Only red depends on the frame: it runs from 0 in the first to 14 * 255 / 15 = 238 in
            // the last.
            frame.append(char(index * 255 / frameCount));
        }
    }
    return frame;
}

} // namespace

namespace video_clip {

QByteArray avi() {
    const quint32 frameSize = widthPixels * heightPixels * 3;
    QByteArray mainHeader;
    clipPut32(mainHeader, 1000000 / framesPerSecond); // microseconds a frame
    // Bytes a second: 43200 * 5 = 216000.
    clipPut32(mainHeader, frameSize * framesPerSecond);
    clipPut32(mainHeader, 0);
    clipPut32(mainHeader, 0x10); // has an index
    clipPut32(mainHeader, frameCount);
    clipPut32(mainHeader, 0);
    clipPut32(mainHeader, 1); // streams
    clipPut32(mainHeader, frameSize);
    clipPut32(mainHeader, widthPixels);
    clipPut32(mainHeader, heightPixels);
    for (int i = 0; i < 4; ++i)
        clipPut32(mainHeader, 0);

    // Stream type and handler, four characters each; the trailing space is part of the second
    // code.
    QByteArray streamHeader("vidsDIB ", 8);
    clipPut32(streamHeader, 0);
    clipPut16(streamHeader, 0);
    clipPut16(streamHeader, 0);
    clipPut32(streamHeader, 0);
    // The rate divided by the scale is the frame rate, here 5 / 1, and must agree with the
    // microseconds in the main header.
    clipPut32(streamHeader, 1); // scale
    clipPut32(streamHeader, framesPerSecond);
    clipPut32(streamHeader, 0);
    clipPut32(streamHeader, frameCount);
    clipPut32(streamHeader, frameSize);
    clipPut32(streamHeader, 0xFFFFFFFF);
    clipPut32(streamHeader, 0);
    for (int i = 0; i < 4; ++i)
        clipPut16(streamHeader, 0);
    clipPut16(streamHeader, quint16(widthPixels));
    clipPut16(streamHeader, quint16(heightPixels));

    QByteArray format;
    // The bitmap header's own size: the fields up to the last zero add up to 40 bytes. The
    // positive height means that rows run from the bottom up.
    clipPut32(format, 40);
    clipPut32(format, widthPixels);
    clipPut32(format, heightPixels);
    clipPut16(format, 1);
    clipPut16(format, 24);
    clipPut32(format, 0); // uncompressed
    clipPut32(format, frameSize);
    for (int i = 0; i < 4; ++i)
        clipPut32(format, 0);

    const QByteArray headers = clipList(
        "hdrl", clipChunk("avih", mainHeader) +
                    clipList("strl", clipChunk("strh", streamHeader) + clipChunk("strf", format)));
    QByteArray frames;
    QByteArray index;
    // Index offsets count from the "movi" code, which takes four bytes, so the first frame is at 4
    // and the second at 4 + 8 + 43200 = 43212.
    quint32 offset = 4;
    for (int i = 0; i < frameCount; ++i) {
        const QByteArray chunk = clipChunk("00db", clipFrame(i));
        index.append("00db", 4);
        clipPut32(index, 0x10); // key frame
        clipPut32(index, offset);
        // The index holds the length of the data alone, while the offset moves on by the whole
        // chunk with its 8-byte header.
        clipPut32(index, frameSize);
        offset += quint32(chunk.size());
        frames += chunk;
    }
    const QByteArray body =
        QByteArray("AVI ", 4) + headers + clipList("movi", frames) + clipChunk("idx1", index);
    QByteArray out("RIFF", 4);
    // The size leaves out "RIFF" and itself, so it is the file length minus 8.
    clipPut32(out, quint32(body.size()));
    return out + body;
}

} // namespace video_clip

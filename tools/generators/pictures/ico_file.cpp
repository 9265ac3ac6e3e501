/*
 * Packs images into an icon container whose entries hold PNG data. The layout is a six-byte
 * header, one sixteen-byte directory entry per image, and then the PNG payloads in the same order.
 * Put16 and Put32 write the little-endian fields, and Png encodes each image through an in-memory
 * buffer.
 */
#include "generators/pictures/ico_file.h"

#include <QBuffer>

#include <stdexcept>

namespace quorvane::pictures {
namespace {

void Put16(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void Put32(QByteArray& out, qsizetype v)
{
    Put16(out, int(v & 0xFFFF));
    Put16(out, int((v >> 16) & 0xFFFF));
}

QByteArray Png(const QImage& img)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode PNG");
    return data;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& images)
{
    constexpr int kHeader = 6;
    constexpr int kEntry = 16;
    QByteArray out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon
    Put16(out, int(images.size()));
    std::vector<QByteArray> pngs;
    // Payloads start after the whole directory. For three images the first offset is 6 + 16 * 3 =
    // 54, and each later payload starts where the previous PNG ended.
    qsizetype offset = kHeader + kEntry * qsizetype(images.size());
    for (const QImage& img : images) {
        if (img.width() < 1 || img.height() < 1 || img.width() > 256 || img.height() > 256)
            throw std::invalid_argument("icon images are 1 to 256 pixels a side");
        pngs.push_back(Png(img));
        out.append(char(img.width() & 0xFF));  // 256 is written as 0
        out.append(char(img.height() & 0xFF));
        out.append(char(0));  // no palette
        out.append(char(0));
        Put16(out, 1);  // planes
        Put16(out, 32);  // bits per pixel
        Put32(out, pngs.back().size());
        Put32(out, offset);
        offset += pngs.back().size();
    }
    for (const QByteArray& png : pngs)
        out.append(png);
    return out;
}

}  // namespace quorvane::pictures

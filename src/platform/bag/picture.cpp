/*
 * Makes Picture objects from files, encoded bytes or in-memory images, and converts pixel sizes to
 * HIMETRIC and back. Load and Decode both go through FromReader. FromReader detects the format
 * from the content, caps the picture size before and after decoding, and hands the image to
 * FromImage. FromImage stores ARGB32 pixels and the HIMETRIC extent. EncodePng is the way back out
 * for the JSON form.
 */
#include "platform/bag/picture.h"

#include "platform/bag/persist_error.h"
#include "platform/checked.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace quorvane {

namespace {

// num / den to the nearest integer, halves to even; den > 0.
int32_t DivideHalfEven(int64_t num, int64_t den)
{
    // C++ division truncates toward zero. A negative remainder is moved up by den and q down by
    // one, so r always lands in [0, den) before rounding. For example, -5/2 first gives q=-2,
    // r=-1, which becomes q=-3, r=1.
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    // If r is exactly half of den, the result rounds to the even neighbour. So 5/2 gives 2, and
    // -5/2 gives q=-3, which is odd, so it becomes -2. Anything more than half rounds up.
    if (2 * r > den || (2 * r == den && (q & 1) != 0))
        ++q;
    // ToInt32 rejects quotients outside 32-bit range, for example a pixel count near INT32_MAX
    // multiplied by 2540/96.
    return ToInt32(q);
}

constexpr int64_t kHimetricPerInch = 2540;
constexpr int64_t kPixelsPerInch = 96;

// A picture the bag could not write back as PNG (the PNG writer refuses sides past a million
// pixels) would make the saved file unreadable; a settings picture is never near this.
constexpr int kLargestSide = 8192;
// This is 16,777,216 pixels in all. The area is multiplied in int64 below so that two large int
// sides cannot overflow.
constexpr int64_t kLargestArea = int64_t{4096} * 4096;

void CheckSize(QSize size, const QString& origin, const QString& key)
{
    if (size.width() > kLargestSide || size.height() > kLargestSide
        || int64_t{size.width()} * size.height() > kLargestArea)
        throw PersistError(origin, key,
                           QStringLiteral("picture too large (%1 x %2 pixels; at most %3 on a side and %4 in all)")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(kLargestSide)
                               .arg(kLargestArea));
}

PictureRef FromReader(QImageReader& reader, const QString& origin, const QString& key)
{
    // The format comes from the bytes, not the file suffix, so a PNG named .ico still reads as a
    // bitmap.
    reader.setDecideFormatFromContent(true);
    // The format is read before read() so that the icon-or-bitmap choice below can use it.
    const QByteArray format = reader.format();
    // Before the pixels are allocated, when the format tells; after reading, whatever it told.
    if (const QSize told = reader.size(); told.isValid())
        CheckSize(told, origin, key);
    QImage image = reader.read();
    if (image.isNull())
        throw PersistError(origin, key, QStringLiteral("not a readable image (%1)").arg(reader.errorString()));
    // A reader may report no size up front, so the decoded image is checked again.
    CheckSize(image.size(), origin, key);
    return Picture::FromImage(image, format == "ico" ? PictureType::Icon : PictureType::Bitmap);
}

}  // namespace

int32_t PixelsToHimetric(int32_t pixels)
{
    // For example, 1 pixel is 2540/96, which is 26 remainder 44 and rounds to 26, and 48 pixels is
    // exactly 1270.
    return DivideHalfEven(int64_t{pixels} * kHimetricPerInch, kPixelsPerInch);
}

int32_t HimetricToPixels(int32_t himetric)
{
    // For example, 2540 HIMETRIC is exactly 96 pixels, and 26 HIMETRIC is 2496/2540, which rounds
    // to 1 pixel.
    return DivideHalfEven(int64_t{himetric} * kPixelsPerInch, kHimetricPerInch);
}

PictureRef Picture::FromImage(const QImage& image, PictureType type)
{
    std::shared_ptr<Picture> picture(new Picture);
    // The picture returned here keeps type None, a null image and a zero extent.
    if (image.isNull() || type == PictureType::None)
        return picture;
    picture->type_ = type;
    // Pixels are normalised to ARGB32, so SameAs compares images of one format.
    picture->image_ = image.convertToFormat(QImage::Format_ARGB32);
    // The extent comes from the source image's pixel size through the 96-dpi conversion, so each
    // 96 pixels gives 2540.
    picture->width_ = PixelsToHimetric(image.width());
    picture->height_ = PixelsToHimetric(image.height());
    return picture;
}

PictureRef Picture::Empty()
{
    return PictureRef(new Picture);
}

PictureRef Picture::Load(const QString& path, const QString& key)
{
    QFileInfo info(path);
    // These file checks give clearer messages than QImageReader's generic error for a missing path
    // or a directory.
    if (!info.exists())
        throw PersistError(path, key, QStringLiteral("picture file not found"));
    if (!info.isFile())
        throw PersistError(path, key, QStringLiteral("picture path is not a file"));
    QImageReader reader(path);
    return FromReader(reader, path, key);
}

PictureRef Picture::Decode(const QByteArray& bytes, const QString& origin, const QString& key)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // Decode reads from a copy of the bytes that lives only for this call; FromReader reads it
    // fully before returning.
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return FromReader(reader, origin, key);
}

bool Picture::SameAs(const Picture& other) const
{
    // The HIMETRIC extent is compared as well, but FromImage always derives it from the pixel
    // size.
    return type_ == other.type_ && width_ == other.width_ && height_ == other.height_ && image_ == other.image_;
}

QByteArray Picture::EncodePng() const
{
    QByteArray bytes;
    if (image_.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty picture never reaches this call, so only real pixels are encoded.
    image_.save(&buffer, "PNG");
    return bytes;
}

}  // namespace quorvane

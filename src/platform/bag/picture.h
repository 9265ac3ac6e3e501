#pragma once
// Picture objects: a bitmap or an icon with its pixels and its size in
// HIMETRIC (hundredths of a millimetre; 2540 per 96 pixels). Immutable once
// made, shared through PictureRef between a control and its bag. A null
// PictureRef is "no picture"; Picture::Empty() is a picture object that
// holds no image (what an unset mouse icon is).

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace quorvane {

enum class PictureType : int16_t { None = 0, Bitmap = 1, Icon = 3 };

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

// The one place where HIMETRIC and pixels meet (96 dpi), nearest integer,
// halves to the even neighbour. Out of 32-bit range throws OverflowError.
int32_t PixelsToHimetric(int32_t pixels);
int32_t HimetricToPixels(int32_t himetric);

class Picture {
public:
    // An image in memory. A null image makes an empty picture whatever the type.
    static PictureRef FromImage(const QImage& image, PictureType type = PictureType::Bitmap);
    static PictureRef Empty();
    // PNG, ICO, BMP or JPEG through Qt's readers; an .ico (by content) is an
    // icon, everything else a bitmap. Missing or unreadable file, or a picture
    // past 8192 pixels on a side or 4096 x 4096 in all, throws PersistError
    // naming the file and `key`.
    static PictureRef Load(const QString& path, const QString& key = QString());
    // Encoded file bytes (same formats); `origin` names them in errors.
    static PictureRef Decode(const QByteArray& bytes, const QString& origin, const QString& key);

    PictureType Type() const { return type_; }
    bool IsEmpty() const { return type_ == PictureType::None; }
    // ARGB32 pixels drawable at (0, 0), natural size; null when empty.
    const QImage& Image() const { return image_; }
    int32_t Width() const { return width_; }  // HIMETRIC
    int32_t Height() const { return height_; }  // HIMETRIC
    int WidthPixels() const { return image_.width(); }
    int HeightPixels() const { return image_.height(); }

    // Same type and same pixels.
    bool SameAs(const Picture& other) const;

    // PNG bytes of the pixels (empty for an empty picture).
    QByteArray EncodePng() const;

private:
    Picture() = default;
    PictureType type_ = PictureType::None;
    QImage image_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace quorvane

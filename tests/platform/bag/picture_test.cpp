/*
 * Checks the Picture type and the himetric helpers: converting between pixels and himetric,
 * loading image files by their content through Qt, picture entries in form files that name a file
 * beside the form and are embedded when saved, errors that name the file and key, a size limit
 * applied before decoding, and empty pictures. The load checks run on files written into a
 * temporary directory from bagtest::SampleImage, a 12 by 5 image whose pixels at (0,0), (0,4) and
 * (11,0) are checked as red, blue and green.
 */
#include "platform/bag/picture.h"

#include "bag_fixtures.h"
#include "platform/bag/form_data.h"
#include "platform/bag/persist_error.h"
#include "platform/checked.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// The rows fix the rate at 2540 himetric per 96 pixels, about 26.458 per pixel. For example, 12
// pixels give 317.5, which rounds to the even 318, and 36 pixels give 952.5, which rounds to the
// even 952. Negative values mirror the positive ones.
TEST(Himetric, RoundsToNearestWithHalvesToEven)
{
    // clang-format off
    const struct {
        int32_t pixels;
        int32_t himetric;
    } rows[] = {
        {0, 0},
        {1, 26},
        {2, 53},
        {12, 318},  // 317.5 -> 318
        {36, 952},  // 952.5 -> 952
        {32, 847},
        {96, 2540},
        {-12, -318},
        {-36, -952},
    };
    // clang-format on
    for (const auto& r : rows) {
        SCOPED_TRACE(r.pixels);
        EXPECT_EQ(PixelsToHimetric(r.pixels), r.himetric);
        // Every row must also convert back to its exact pixel count, so each pair is checked in
        // both directions.
        EXPECT_EQ(HimetricToPixels(r.himetric), r.pixels);
    }
    // 350 himetric is 350 × 96 / 2540 ≈ 13.23 pixels, which rounds to 13; 1 himetric is about
    // 0.038 pixels, which rounds to 0.
    EXPECT_EQ(HimetricToPixels(350), 13);  // 13.23
    EXPECT_EQ(HimetricToPixels(1), 0);
    EXPECT_EQ(HimetricToPixels(2540 * 100), 9600);
    // INT32_MAX pixels times about 26.46 cannot fit in 32 bits, so the conversion throws instead
    // of wrapping.
    EXPECT_THROW(PixelsToHimetric(INT32_MAX), OverflowError);
}

TEST(Picture, LoadsEachFormatThroughQt)
{
    QTemporaryDir dir;
    const QImage image = bagtest::SampleImage();
    // clang-format off
    const struct {
        const char* file;
        const char* format;
        PictureType type;
        // False for JPEG, whose lossy encoding can shift colors, so the exact pixel checks are
        // skipped for that row.
        bool exact;
    } rows[] = {
        {"a.png", "PNG", PictureType::Bitmap, true},
        {"a.bmp", "BMP", PictureType::Bitmap, true},
        {"a.ico", "ICO", PictureType::Icon, true},
        {"a.jpg", "JPEG", PictureType::Bitmap, false},
        {"icon-named.png", "ICO", PictureType::Icon, true},  // by content, not by name
    };
    // clang-format on
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        const QString path = dir.filePath(QLatin1String(r.file));
        ASSERT_TRUE(image.save(path, r.format));
        // The key is passed so that an error can name it; the picture type comes from the file
        // content, as the ICO data saved under a .png name shows.
        const PictureRef pic = Picture::Load(path, QStringLiteral("PICN"));
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->Type(), r.type);
        EXPECT_EQ(pic->WidthPixels(), 12);
        EXPECT_EQ(pic->HeightPixels(), 5);
        // 12 pixels are 318 himetric, and 5 pixels are 132.29, which rounds to 132.
        EXPECT_EQ(pic->Width(), 318);
        EXPECT_EQ(pic->Height(), 132);  // 132.29
        if (r.exact) {
            EXPECT_EQ(pic->Image().pixelColor(0, 0), QColor(255, 0, 0));
            EXPECT_EQ(pic->Image().pixelColor(0, 4), QColor(0, 0, 255));
        }
    }
}

TEST(Picture, FileEntriesResolveBesideTheFormAndSaveEmbedded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
    ASSERT_TRUE(bagtest::SampleImage().save(dir.filePath(QStringLiteral("pictures/ping.bmp")), "BMP"));
    const QString path = dir.filePath(QStringLiteral("form.json"));
    // The file path in the entry is relative and resolves against the directory of form.json.
    bagtest::WriteBytes(path, R"({"controls": {"cmdExecute": {
        "picn": {"pic": {"type": "bitmap", "file": "pictures/ping.bmp"}}}}})");

    FormData form;
    form.Load(path);
    // Keys match without regard to case: the entry is written as picn and found as PICN here, and
    // as picn after the save.
    const PictureRef pic = form.Find(QStringLiteral("cmdExecute"))->ReadPicture(QStringLiteral("PICN"), nullptr);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Image().pixelColor(11, 0), QColor(0, 255, 0));

    // Saved, the picture is embedded: the copy reads without the picture file.
    const QString copy = dir.filePath(QStringLiteral("copy.json"));
    form.Save(copy);
    // Removing the picture file proves that the copy carries the pixels itself.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("pictures/ping.bmp"))));
    FormData back;
    back.Load(copy);
    const PictureRef again = back.Find(QStringLiteral("cmdExecute"))->ReadPicture(QStringLiteral("picn"), nullptr);
    ASSERT_NE(again, nullptr);
    // The pictures come from two separate loads, so SameAs compares them by content.
    EXPECT_TRUE(again->SameAs(*pic));
    EXPECT_FALSE(bagtest::ReadBytes(copy).contains("pictures/ping.bmp"));
}

TEST(Picture, MissingOrNonImageFileNamesFileAndKey)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("text.ico"));
    bagtest::WriteBytes(text, "not an icon");
    // A missing file, a text file with an image extension, and a directory must each fail with a
    // PersistError.
    const QString rows[] = {dir.filePath(QStringLiteral("gone.png")), text, dir.path()};
    for (const QString& path : rows) {
        SCOPED_TRACE(path.toStdString());
        try {
            Picture::Load(path, QStringLiteral("MICON"));
            ADD_FAILURE() << "no error";
        } catch (const PersistError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_EQ(e.Key(), QStringLiteral("MICON"));
        }
    }
}

// A picture the PNG writer refuses (2,000,000 pixels wide) would save as nothing and make the
// settings unreadable: it is refused when read, before its pixels are allocated.
TEST(Picture, TooLargeIsRefusedWhenRead)
{
    // What the fuzzer found: a 24-bit bitmap header of 7143427 x 2 pixels over a few bytes.
    const QByteArray bmp = QByteArray::fromHex("424d4e29000000000000330000002800000003006d000200000001001800"
                                               "000000000000000000285073766778a0c8f018400000005078a0c8f01840"
                                               "004068000000");
    // Overwrites the little-endian 32-bit width and height fields of the BMP info header at byte
    // offsets 18 and 22, taking one byte for each 8-bit shift.
    const auto withSize = [&](int32_t width, int32_t height) {
        QByteArray b = bmp;
        for (int i = 0; i < 4; ++i) {
            b[18 + i] = static_cast<char>(width >> 8 * i);
            b[22 + i] = static_cast<char>(height >> 8 * i);
        }
        return b;
    };
    // The sizes bracket the limit from above. 8193 pixels wide is refused, while 8192 is accepted
    // below, and 4097 by 4097 is refused even though each side is narrower than 8193.
    for (const auto& [w, h] : {std::pair{7143427, 2}, std::pair{8193, 1}, std::pair{4097, 4097}}) {
        try {
            Picture::Decode(withSize(w, h), QStringLiteral("form.json"), QStringLiteral("picture"));
            ADD_FAILURE() << w << " x " << h << ": no error";
        } catch (const PersistError& e) {
            EXPECT_TRUE(e.Reason().contains(QStringLiteral("too large"))) << e.Reason().toStdString();
            EXPECT_EQ(e.Key(), QStringLiteral("picture"));
        }
    }
    // Within the limits, an image that reads saves and reads back.
    const QImage wide(8192, 2, QImage::Format_ARGB32);
    const PictureRef picture = Picture::FromImage(wide);
    // Decode takes the bytes, then the file and the key to name in any error; the PNG written for
    // an 8192 by 2 image must decode again.
    EXPECT_EQ(Picture::Decode(picture->EncodePng(), QStringLiteral("again"), QString())->WidthPixels(), 8192);
}

TEST(Picture, EmptyAndNullImages)
{
    // A null QImage gives a picture that is empty and has zero size, even when a type is given.
    const PictureRef empty = Picture::FromImage(QImage(), PictureType::Icon);
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(empty->Width(), 0);
    // An empty picture made with the Icon type still matches Picture::Empty(), and it differs from
    // any picture that has pixels.
    EXPECT_TRUE(empty->SameAs(*Picture::Empty()));
    EXPECT_FALSE(empty->SameAs(*Picture::FromImage(bagtest::SampleImage())));
    // Same pixels, other type: not the same picture.
    EXPECT_FALSE(Picture::FromImage(bagtest::SampleImage(), PictureType::Icon)
                     ->SameAs(*Picture::FromImage(bagtest::SampleImage(), PictureType::Bitmap)));
}

}  // namespace

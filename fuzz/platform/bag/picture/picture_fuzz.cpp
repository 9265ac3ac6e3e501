// Pictures inside saved settings, as the bag reader hands their bytes to the image readers.

#include "fuzz_check.h"
#include "platform/bag/persist_error.h"
#include "platform/bag/picture.h"

#include <QGuiApplication>

#include <cstdlib>

using namespace quorvane;

namespace {
QGuiApplication* app = nullptr;  // the image format plugins; kept to the end
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PictureRef picture;
    try {
        picture = Picture::Decode(bytes, QStringLiteral("fuzz"), QStringLiteral("picture"));
    } catch (const PersistError&) {
        return 0;
    }
    FUZZ_CHECK(picture && !picture->IsEmpty());
    FUZZ_CHECK(picture->Width() == PixelsToHimetric(picture->WidthPixels()));
    FUZZ_CHECK(picture->Height() == PixelsToHimetric(picture->HeightPixels()));
    FUZZ_CHECK(picture->Image().format() == QImage::Format_ARGB32);
    // Saved as the bag saves it (PNG) and read back: the same pixels.
    const PictureRef back = Picture::Decode(picture->EncodePng(), QStringLiteral("again"), QStringLiteral("picture"));
    FUZZ_CHECK(back->Image() == picture->Image());
    FUZZ_CHECK(back->Width() == picture->Width() && back->Height() == picture->Height());
    return 0;
}

// The main window wears the background picture and the window icon.
#include "app/window/form1.h"
#include "generators/pictures/palette.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(MainWindowPictures, BackgroundAtNaturalSizeAndIcon)
{
    Form1 form;
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Band at the top-left, dark surround left of the pages, both unscaled.
    EXPECT_EQ(shown.pixel(4, 4), pictures::kOrange);
    EXPECT_EQ(shown.pixel(4, 300), pictures::kGreyDark);
    EXPECT_EQ(shown.pixel(4, 85), pictures::kGreyDark);
    EXPECT_EQ(shown.pixel(4, 79), pictures::kOrange);

    const QList<QSize> sizes = form.windowIcon().availableSizes();
    for (int size : {16, 24, 32, 48, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

}  // namespace
}  // namespace quorvane

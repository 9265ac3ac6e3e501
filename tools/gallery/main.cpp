// control_gallery OUT.png: writes one picture of the controls' looks.
#include "gallery.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Offscreen at 96 dpi, as the controls' own pixel tests draw.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: control_gallery OUT.png\n");
        return 2;
    }
    const QImage gallery = quorvane::gallery::RenderGallery();
    if (!gallery.save(args[1], "PNG")) {
        std::fprintf(stderr, "control_gallery: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}

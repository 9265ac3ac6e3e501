/*
 * Registers two font families with the application's font database from fixed file paths, and
 * builds pixel-sized fonts from a family name. LoadTypefaces returns the registered family names
 * that PixelFont later takes, so it has to run before any PixelFont result can render in those
 * families.
 */
#include "generators/pictures/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <stdexcept>

namespace quorvane::pictures {
namespace {

QString LoadFamily(const QString& regular, const QString& bold)
{
    QString family;
    for (const QString& path : {regular, bold}) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            throw std::runtime_error(("cannot load font " + path).toStdString());
        // Both files are meant to register the same family, so the name kept is the one read from
        // the bold file; an empty list gives an empty name.
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return family;
}

}  // namespace

Typefaces LoadTypefaces()
{
    return {LoadFamily("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
            LoadFamily("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                       "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf")};
}

QFont PixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace quorvane::pictures

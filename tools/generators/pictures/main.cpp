// Draws every picture of the program into one folder, with the resource list
// that compiles them in:
//   quorvane_picture_generator --out DIR --land TOPOJSON --credit FILE --version X.Y.Z
#include "generators/geometry/topojson.h"
#include "generators/pictures/background.h"
#include "generators/pictures/cursor.h"
#include "generators/pictures/ico_file.h"
#include "generators/pictures/logo.h"
#include "generators/pictures/small_pictures.h"
#include "generators/pictures/splash.h"
#include "generators/pictures/world_map.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace {

using namespace quorvane::pictures;

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    return f.readAll();
}

// Written whole or not at all, so an interrupted build never leaves half a file.
void WriteFile(const QString& path, const QByteArray& data)
{
    QSaveFile f(path);
    // A failure at any of the three steps throws. Without commit, QSaveFile discards its temporary
    // file and leaves the target unchanged.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// Writes files into one folder and records each name in write order for the resource list.
// ResourceList has to come after every Picture and File call, because names added later are not
// listed.
class Output {
public:
    explicit Output(QString dir) : dir_(std::move(dir)) {}

    void Picture(const QString& name, const QImage& img)
    {
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!img.save(&buffer, "PNG"))
                throw std::runtime_error(("cannot encode " + name).toStdString());
        }
        File(name, png);
    }

    void File(const QString& name, const QByteArray& data)
    {
        WriteFile(dir_ + "/" + name, data);
        // A name is recorded only after its file is written, so a write that throws is left out of
        // the list.
        names_ << name;
    }

    // Written last: the build waits for it, so it must not appear before the pictures.
    void ResourceList()
    {
        QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
        for (const QString& name : names_)
            qrc += "  <file>" + name.toUtf8() + "</file>\n";
        qrc += "</qresource>\n</RCC>\n";
        WriteFile(dir_ + "/pictures.qrc", qrc);
    }

private:
    QString dir_;
    QStringList names_;
};

void Generate(const QString& outDir, const QString& landPath, const QString& creditPath, const QString& version)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(outDir))
        throw std::runtime_error(("cannot create " + outDir).toStdString());
    // Fonts are loaded before any file is written, so a missing font file stops the run before any
    // output appears.
    const Typefaces type = LoadTypefaces();
    Output out(outDir);

    // The land file must hold an object named "land". Any throw here or later stops the remaining
    // pictures.
    out.Picture("world_map.png", DrawWorldMap(ReadTopoJsonPolygons(ReadFile(landPath), "land"), type));
    out.Picture("background.png", DrawBackground(type));
    out.Picture("splash.png", DrawSplash(type, version, QString::fromUtf8(ReadFile(creditPath))));

    std::vector<QImage> icons;
    // Each size is saved as its own PNG and also kept for the icon file, which holds the sizes in
    // kWindowIconSizes order.
    for (int size : kWindowIconSizes) {
        icons.push_back(WindowIcon(size));
        out.Picture(QString("window_icon_%1.png").arg(size), icons.back());
    }
    out.File("window_icon.ico", IcoFile(icons));

    out.Picture("globe_sheet.png", GlobeAndSheetPicture());
    out.Picture("magnifier.png", MagnifierPicture());
    out.Picture("arrows_apart.png", ArrowsApartPicture());
    out.Picture("network_nodes.png", NetworkNodesPicture());
    out.Picture("tree_boxes.png", TreeBoxesPicture());
    out.Picture("magnifier_plus.png", MagnifierPlusPicture());
    out.Picture("pointing_hand.png", PointingHandCursor());
    out.ResourceList();
}

}  // namespace

int main(int argc, char* argv[])
{
    // A build tool draws off screen; it needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);  // fonts need it
    QCommandLineParser parser;
    const QCommandLineOption outOption("out", "output folder", "dir");
    const QCommandLineOption landOption("land", "TopoJSON with a 'land' object", "file");
    const QCommandLineOption creditOption("credit", "the data's one-line credit for the splash", "file");
    const QCommandLineOption versionOption("version", "program version for the splash", "text");
    parser.addOptions({outOption, landOption, creditOption, versionOption});
    // process exits with an error message when it meets an unknown option.
    parser.process(app);
    // Exit code 2 marks a missing option, 1 a failure while reading, drawing or writing, and 0
    // success.
    for (const auto& option : {outOption, landOption, creditOption, versionOption}) {
        if (!parser.isSet(option)) {
            std::fprintf(stderr, "picture generator: --%s is required\n", qPrintable(option.names().front()));
            return 2;
        }
    }
    try {
        // Any std::exception from the run ends up here. Pictures already written stay in place,
        // but a failed run writes no new pictures.qrc, because that file comes last.
        Generate(parser.value(outOption), parser.value(landOption), parser.value(creditOption),
                 parser.value(versionOption));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picture generator: %s\n", e.what());
        return 1;
    }
    return 0;
}

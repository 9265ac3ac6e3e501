#pragma once
// Small helpers shared by the bag tests: files in a temporary folder.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>

namespace bagtest {

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A 12 x 5 image with distinct corner pixels, so a mix-up of axes or rows shows.
inline QImage SampleImage()
{
    QImage image(12, 5, QImage::Format_ARGB32);
    image.fill(QColor(0x20, 0x40, 0x60));
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(11, 0, QColor(0, 255, 0));
    image.setPixelColor(0, 4, QColor(0, 0, 255));
    return image;
}

}  // namespace bagtest

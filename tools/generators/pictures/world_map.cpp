#include "generators/pictures/world_map.h"

#include "generators/geometry/continuous_ring.h"
#include "generators/pictures/palette.h"
#include "generators/pictures/pixels.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorvane::pictures {
namespace {

// Continuous coordinates put a degree's point on the centre of its pixel.
QPointF ToMap(const QPointF& lonLat)
{
    return {MapColumn(0) + 0.5 + 2.0 * lonLat.x(), MapRow(0) + 0.5 - 2.0 * lonLat.y()};
}

// Natural Earth closes polygons along the antimeridian and the south pole;
// those edges are cuts, not coasts.
bool OnFrame(const QPointF& a, const QPointF& b)
{
    const auto atEdge = [](double lon) { return std::abs(std::abs(lon) - 180.0) < 1e-6; };
    if (atEdge(a.x()) && atEdge(b.x()))
        return true;
    return a.y() < -89.9 && b.y() < -89.9;
}

struct Point {
    QPointF lonLat;  // longitude unwrapped: it may leave -180..180
    bool coast;  // the edge that ends here is a coastline
};

// Some rings cross the antimeridian: longitudes are made continuous, so a
// crossing edge is short again, and the ring is drawn once more a full turn to
// each side. A ring that goes round a pole ends a full turn from its start
// and is closed over that pole.
std::vector<Point> Unwrap(const Ring& ring)
{
    const Ring closed = ClosedOverPole(ContinuousRing(ring));
    std::vector<Point> out;
    out.reserve(closed.size());
    for (size_t i = 0; i < closed.size(); ++i) {
        // The closing edges over a pole are no coast.
        const bool coast = i > 0 && i < ring.size() && !OnFrame(ring[i - 1], ring[i]);
        out.push_back({closed[i], coast});
    }
    return out;
}

void DrawLand(QPainter& p, const std::vector<Polygon>& land)
{
    QPainterPath area;
    area.setFillRule(Qt::OddEvenFill);  // lakes and inland seas are holes
    QPainterPath coast;
    for (const Polygon& polygon : land) {
        for (const Ring& ring : polygon) {
            const std::vector<Point> points = Unwrap(ring);
            for (double turn : {-360.0, 0.0, 360.0}) {
                const auto at = [turn](const Point& pt) { return ToMap(pt.lonLat + QPointF(turn, 0)); };
                area.moveTo(at(points.front()));
                for (size_t i = 1; i < points.size(); ++i) {
                    area.lineTo(at(points[i]));
                    if (!points[i].coast)
                        continue;
                    if (i == 1 || !points[i - 1].coast)
                        coast.moveTo(at(points[i - 1]));
                    coast.lineTo(at(points[i]));
                }
                area.closeSubpath();
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(area, QColor(kLand));
    p.strokePath(coast, QPen(QColor(kCoast), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Dashes of three pixels on, three off, starting on each line's first pixel.
bool DashOn(int along)
{
    return along % 6 < 3;
}

void DrawGrid(QImage& img)
{
    for (int lon = -180 + kGridStepDegrees; lon < 180; lon += kGridStepDegrees) {
        const int x = MapColumn(lon);
        for (int y = 0; y < kMapHeight; ++y)
            if (DashOn(y))
                BlendPixel(img, x, y, kGridInk, 0.5);
    }
    for (int lat = -90 + kGridStepDegrees; lat < 90; lat += kGridStepDegrees) {
        const int y = MapRow(lat);
        for (int x = 0; x < kMapWidth; ++x)
            if (DashOn(x))
                BlendPixel(img, x, y, kGridInk, 0.5);
    }
}

QString LongitudeLabel(int lon)
{
    return lon == 0 ? QString("0") : QString::number(std::abs(lon)) + (lon < 0 ? "W" : "E");
}

QString LatitudeLabel(int lat)
{
    return lat == 0 ? QString("0") : QString::number(std::abs(lat)) + (lat < 0 ? "S" : "N");
}

void DrawLabels(QPainter& p, const Typefaces& type)
{
    const QFont font = PixelFont(type.sans, 9, false);
    p.setFont(font);
    p.setPen(QColor(kMapLabel));
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetrics fm(font);
    const int h = fm.height();
    // Each label sits just right of its meridian and just above its parallel,
    // clear of the line itself.
    for (int lon = -180 + kGridStepDegrees; lon < 180; lon += kGridStepDegrees) {
        const int x = MapColumn(lon) + 3;
        p.drawText(QRect(x, 1, 40, h), Qt::AlignLeft | Qt::AlignTop, LongitudeLabel(lon));
        p.drawText(QRect(x, kMapHeight - 1 - h, 40, h), Qt::AlignLeft | Qt::AlignBottom, LongitudeLabel(lon));
    }
    for (int lat = -90 + kGridStepDegrees; lat < 90; lat += kGridStepDegrees) {
        const int y = MapRow(lat) - h;
        p.drawText(QRect(3, y, 40, h), Qt::AlignLeft | Qt::AlignBottom, LatitudeLabel(lat));
        p.drawText(QRect(kMapWidth - 43, y, 40, h), Qt::AlignRight | Qt::AlignBottom, LatitudeLabel(lat));
    }
}

}  // namespace

QImage DrawWorldMap(const std::vector<Polygon>& land, const Typefaces& type)
{
    QImage img(kMapWidth, kMapHeight, QImage::Format_RGB32);
    img.fill(kSea);
    {
        QPainter p(&img);
        DrawLand(p, land);
    }
    DrawGrid(img);
    {
        QPainter p(&img);
        DrawLabels(p, type);
    }
    return img;
}

}  // namespace quorvane::pictures

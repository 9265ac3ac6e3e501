/*
 * Finds a point well inside a country's outline for a marker. Areas on a sinusoidal projection
 * pick the largest polygon. A best-first subdivision of the bounding box then finds the point
 * farthest from every edge, and a whole-degree fallback keeps the rounded marker on the country.
 * Distances are measured in a ScaledPolygon, whose longitudes are multiplied by the cosine of the
 * outer ring's middle latitude, and only the result is converted back. The area, centroid and
 * distance loops walk consecutive point pairs only, so they count a ring's closing edge only when
 * the ring repeats its first point at the end.
 */
#include "inside_point.h"

#include <queue>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorvane {
namespace {

using pictures::Polygon;
using pictures::Ring;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Runs the shoelace sum on points whose longitude is first multiplied by the cosine of their own
// latitude. For example, a one-degree square near 60° north counts about half a square degree,
// since cos 60° = 0.5. The absolute value makes the ring's winding direction irrelevant.
double RingEqualArea(const Ring& ring)
{
    double twice = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const QPointF a(ring[i].x() * std::cos(ring[i].y() * kRadiansPerDegree), ring[i].y());
        const QPointF b(ring[i + 1].x() * std::cos(ring[i + 1].y() * kRadiansPerDegree), ring[i + 1].y());
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// Starts inverted so the first point sets all four bounds; an empty ring leaves min above max.
struct Box {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
};

Box BoundsOf(const Ring& ring)
{
    Box b;
    for (const QPointF& p : ring) {
        b.minX = std::min(b.minX, p.x());
        b.maxX = std::max(b.maxX, p.x());
        b.minY = std::min(b.minY, p.y());
        b.maxY = std::max(b.maxY, p.y());
    }
    return b;
}

// Projects p onto the line through a and b and clamps the projection to the segment: t ≤ 0 keeps
// a, t > 1 takes b, and a zero-length segment is treated as the point a. For example, p (1,1) with
// a (0,0) and b (2,0) gives t = 0.5, the nearest point (1,0), and a result of 1.
double SegmentDistanceSquared(const QPointF& p, const QPointF& a, const QPointF& b)
{
    double x = a.x(), y = a.y();
    double dx = b.x() - x, dy = b.y() - y;
    if (dx != 0 || dy != 0) {
        const double t = ((p.x() - x) * dx + (p.y() - y) * dy) / (dx * dx + dy * dy);
        if (t > 1) {
            x = b.x();
            y = b.y();
        } else if (t > 0) {
            x += dx * t;
            y += dy * t;
        }
    }
    dx = p.x() - x;
    dy = p.y() - y;
    return dx * dx + dy * dy;
}

// The polygon with longitudes scaled by k, where distances are compared.
class ScaledPolygon {
public:
    // Copies every ring, holes included, so that distances and the inside test below both work in
    // the scaled space.
    ScaledPolygon(const Polygon& polygon, double k) : k_(k)
    {
        for (const Ring& ring : polygon) {
            Ring scaled;
            scaled.reserve(ring.size());
            for (const QPointF& p : ring)
                scaled.emplace_back(p.x() * k, p.y());
            rings_.push_back(std::move(scaled));
        }
    }
    const Polygon& Rings() const { return rings_; }
    QPointF Scale(const QPointF& lonLat) const { return {lonLat.x() * k_, lonLat.y()}; }
    QPointF Unscale(const QPointF& p) const { return {p.x() / k_, p.y()}; }

    // Distance to the nearest edge: positive inside, negative outside.
    double SignedDistance(const QPointF& p) const
    {
        // Takes the minimum squared distance over the edges of all rings, so a point beside a hole
        // is near an edge too; the square root is taken once, at the end.
        double nearest = std::numeric_limits<double>::max();
        for (const Ring& ring : rings_)
            for (size_t i = 0; i + 1 < ring.size(); ++i)
                nearest = std::min(nearest, SegmentDistanceSquared(p, ring[i], ring[i + 1]));
        const double d = std::sqrt(nearest);
        return InsidePolygon(rings_, p) ? d : -d;
    }

private:
    double k_;
    Polygon rings_;
};

// The floor of 0.05 keeps a polygon near a pole from collapsing to zero width and keeps Unscale
// from dividing by nearly zero. For example, a box from 50° to 70° north gives cos 60° = 0.5.
double LongitudeScale(const Polygon& polygon)
{
    const Box b = BoundsOf(polygon.front());
    return std::max(0.05, std::cos((b.minY + b.maxY) / 2 * kRadiansPerDegree));
}

// Adding the half-diagonal (half × √2) to the centre's distance bounds from above how far any
// point of the square can lie from an edge. Ordering by that bound makes the priority queue pop
// the most promising cell first.
struct Cell {
    QPointF centre;
    double half;  // half the cell's side
    double distance;  // of the centre
    double potential;  // the best distance any point of the cell can have
    Cell(const QPointF& c, double h, const ScaledPolygon& polygon)
        : centre(c), half(h), distance(polygon.SignedDistance(c)), potential(distance + h * std::numbers::sqrt2)
    {}
    bool operator<(const Cell& other) const { return potential < other.potential; }
};

// The usual polygon centroid; the winding sign cancels between the sums and twice the area. A
// zero-area ring returns its first point instead of dividing by zero.
QPointF AreaCentroid(const Ring& ring)
{
    double twice = 0, x = 0, y = 0;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const QPointF& a = ring[i];
        const QPointF& b = ring[i + 1];
        const double cross = a.x() * b.y() - b.x() * a.y();
        twice += cross;
        x += (a.x() + b.x()) * cross;
        y += (a.y() + b.y()) * cross;
    }
    if (twice == 0)
        return ring.front();
    return {x / (3 * twice), y / (3 * twice)};
}

}  // namespace

// The first ring is added as the outer one and every later ring is subtracted as a hole; an empty
// polygon gives 0.
double EqualArea(const Polygon& polygon)
{
    double area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += (i == 0 ? 1 : -1) * RingEqualArea(polygon[i]);
    return area;
}

// Starting at -1 lets even a zero-area polygon be chosen; on a tie the earlier polygon is kept.
const Polygon* LargestPolygon(const std::vector<Polygon>& polygons)
{
    const Polygon* largest = nullptr;
    double largestArea = -1;
    for (const Polygon& polygon : polygons) {
        const double area = EqualArea(polygon);
        if (area > largestArea) {
            largest = &polygon;
            largestArea = area;
        }
    }
    return largest;
}

// Casts a ray to the right of p and toggles on each edge it crosses, across all rings, so crossing
// a hole's edge turns the answer back to outside. The edge from j to i closes each ring, and the y
// test guarantees the division never has a.y equal to b.y.
bool InsidePolygon(const Polygon& polygon, const QPointF& p)
{
    bool inside = false;
    for (const Ring& ring : polygon) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const QPointF& a = ring[i];
            const QPointF& b = ring[j];
            if ((a.y() > p.y()) != (b.y() > p.y())
                && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
    }
    return inside;
}

QPointF PoleOfInaccessibility(const Polygon& polygon, double precision)
{
    const ScaledPolygon scaled(polygon, LongitudeScale(polygon));
    const Box b = BoundsOf(scaled.Rings().front());
    // Tiles the box with squares whose side is the box's shorter side; for example, a 10 × 4 box
    // gives side 4 and three cells starting at x offsets 0, 4 and 8.
    const double side = std::min(b.maxX - b.minX, b.maxY - b.minY);
    if (side <= 0)
        return polygon.front().front();

    std::priority_queue<Cell> queue;
    for (double x = b.minX; x < b.maxX; x += side)
        for (double y = b.minY; y < b.maxY; y += side)
            queue.emplace(QPointF(x + side / 2, y + side / 2), side / 2, scaled);

    // Seeding with the centroid and the box centre, each with radius 0, gives a best distance that
    // can prune cells from the start.
    Cell best(AreaCentroid(scaled.Rings().front()), 0, scaled);
    const Cell boxCentre(QPointF((b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2), 0, scaled);
    if (boxCentre.distance > best.distance)
        best = boxCentre;

    // Bounded, so that a degenerate outline cannot keep the build busy.
    for (int visited = 0; !queue.empty() && visited < 1'000'000; ++visited) {
        const Cell cell = queue.top();
        queue.pop();
        if (cell.distance > best.distance)
            best = cell;
        // Stops splitting a cell once even its best possible point cannot beat the current best by
        // more than precision.
        if (cell.potential - best.distance <= precision)
            continue;
        const double h = cell.half / 2;
        for (const QPointF offset : {QPointF(-h, -h), QPointF(h, -h), QPointF(-h, h), QPointF(h, h)})
            queue.emplace(cell.centre + offset, h, scaled);
    }
    // Converts the winner back from the scaled space to longitude and latitude.
    return scaled.Unscale(best.centre);
}

QPointF OnMapGrid(const Polygon& polygon, const QPointF& p)
{
    // floor(x + 0.5) rounds halves up, so 2.5 becomes 3 and -2.5 becomes -2.
    const QPointF rounded(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5));
    if (InsidePolygon(polygon, rounded))
        return p;
    const ScaledPolygon scaled(polygon, LongitudeScale(polygon));
    const Box b = BoundsOf(polygon.front());
    QPointF best = p;
    // Starting at 0 means only grid points strictly inside (positive distance) can replace p. For
    // example, a box spanning longitudes 10.3 to 12.8 tries only 11 and 12.
    double bestDistance = 0;
    for (double lon = std::ceil(b.minX); lon <= b.maxX; ++lon) {
        for (double lat = std::ceil(b.minY); lat <= b.maxY; ++lat) {
            const double d = scaled.SignedDistance(scaled.Scale(QPointF(lon, lat)));
            if (d > bestDistance) {
                best = QPointF(lon, lat);
                bestDistance = d;
            }
        }
    }
    return best;
}

}  // namespace quorvane

/*
 * Makes rings continuous in longitude across the ±180° meridian and closes rings that go round a
 * pole. ClosedOverPole expects a ring that ContinuousRing has already processed.
 */
#include "generators/geometry/continuous_ring.h"

namespace quorvane::pictures {

Ring ContinuousRing(const Ring& ring, std::vector<double>* turns)
{
    Ring out;
    out.reserve(ring.size());
    double shift = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        if (i > 0) {
            const double step = ring[i].x() - ring[i - 1].x();
            // A step beyond ±180 counts as a crossing. From 179 to -179 the step is -358, so shift
            // becomes +360 and -179 is placed at 181, as is every later position.
            if (step > 180)
                shift -= 360;
            else if (step < -180)
                shift += 360;
        }
        out.emplace_back(ring[i].x() + shift, ring[i].y());
        if (turns)
            turns->push_back(shift);
    }
    return out;
}

Ring ClosedOverPole(const Ring& continuous)
{
    if (continuous.empty() || continuous.front().x() == continuous.back().x())
        return continuous;
    double latitudes = 0;
    for (const QPointF& p : continuous)
        latitudes += p.y();
    // A latitude sum of exactly zero counts as north.
    const double pole = latitudes < 0 ? -90.0 : 90.0;
    Ring out = continuous;
    out.emplace_back(continuous.back().x(), pole);
    out.emplace_back(continuous.front().x(), pole);
    out.push_back(continuous.front());
    return out;
}

}  // namespace quorvane::pictures

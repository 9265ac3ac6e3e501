/*
 * Measures and draws text. DrawText gets a laid-out block from the surface's lazily created
 * TextLayoutCache and computes the rectangle its lines cover. It then paints each line from its
 * cached ink spans, or with a QPainter when the glyphs do not render in whole pixels, and fills
 * the underlines as spans afterwards. The disabled look runs the same painting twice at different
 * offsets.
 */
#include "platform/surface/surface.h"
#include "platform/surface/text_layout_cache.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

// Line offset inside the rectangle; a line wider than a centred rectangle
// overhangs both sides.
int64_t LineOffset(const Rect& r, int lineWidth, bool centre)
{
    return centre ? (r.Width() - lineWidth) / 2 : 0;
}

}  // namespace

TextSize Surface::TextExtent(const QString& text) const
{
    // Measuring against the 96-dpi reference keeps sizes independent of the screen.
    const QFontMetrics metrics(font_, DpiReference());
    return TextSize{metrics.horizontalAdvance(text), metrics.height()};
}

Rect Surface::DrawText(const QString& text, const Rect& r, TextFlags flags)
{
    if (!textCache_)
        textCache_ = std::make_unique<TextLayoutCache>();
    // The limit matches the unwrapped line width used in layout; a negative width becomes 0.
    const int wrapWidth = static_cast<int>(std::clamp<int64_t>(r.Width(), 0, INT32_MAX / 4));
    // The reference is only valid until the next Get, and nothing below calls Get again.
    TextBlock& block = textCache_->Get(text, font_, wrapWidth, flags, DpiReference());
    const bool centre = (flags & kTextCenter) != 0;

    if ((flags & kTextCalcRect) != 0) {
        // Keeps left and top; a word wider than r widens it.
        return Rect{r.left, r.top, SaturateToInt32(int64_t{r.left} + block.width),
                    SaturateToInt32(int64_t{r.top} + block.height)};
    }

    // With centring, a line wider than r starts left of r.left, so covered can extend beyond r on
    // both sides.
    int64_t minX = INT64_MAX, maxX = INT64_MIN;
    for (const TextLine& line : block.lines) {
        const int64_t x = r.left + LineOffset(r, line.width, centre);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + line.width);
    }
    const Rect covered = block.lines.empty()
        ? Rect{r.left, r.top, r.left, r.top}
        : Rect{SaturateToInt32(minX), r.top, SaturateToInt32(maxX), SaturateToInt32(int64_t{r.top} + block.height)};
    // An empty surface still reports the measured rectangle.
    if (IsEmpty())
        return covered;

    const PixelRows rows = Rows();
    auto paint = [&](int dx, int dy, ColorValue colour) {
        const uint32_t pixel = ToPixel(colour);
        std::optional<QPainter> painter;  // only for lines without whole-pixel ink
        for (TextLine& line : block.lines) {
            // Lines entirely above or below the image are skipped before any ink is rendered.
            const int64_t y = int64_t{r.top} + dy + line.top;
            if (y >= Height() || y + block.lineHeight <= 0 || line.runs.isEmpty())
                continue;
            const int64_t x = int64_t{r.left} + dx + LineOffset(r, line.width, centre);
            // Far off-image lines are skipped above, so the positions fit.
            if (x >= Width() || x + line.width < 0)
                continue;
            // The ink is stored in the cached line, so later draws of the same text reuse it. This
            // is why the block is taken by non-const reference.
            if (!line.inkRendered) {
                line.ink = RenderInk(line.runs);
                line.inkRendered = true;
            }
            // An empty ink list, from glyphs with no bounds, fills nothing.
            if (line.ink) {
                for (const InkSpan& span : *line.ink)
                    FillSpan(rows, SaturateToInt32(y + span.y), x + span.x0, x + span.x1, pixel);
                continue;
            }
            if (!painter) {
                painter.emplace(&image_);
                painter->setRenderHint(QPainter::TextAntialiasing, false);
                painter->setPen(QColor::fromRgb(pixel));
            }
            for (const QGlyphRun& run : line.runs)
                painter->drawGlyphRun(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)), run);
        }
        // Ends the painter, if one was opened, before the underline spans write to the image
        // directly.
        painter.reset();
        // The underline is ours, so that its pixels are exact.
        for (const TextLine& line : block.lines) {
            const int64_t x = int64_t{r.left} + dx + LineOffset(r, line.width, centre);
            const int64_t y = int64_t{r.top} + dy + line.top + block.underlineRow;
            for (const auto& [from, to] : line.underlines) {
                for (int t = 0; t < block.underlineThickness; ++t)
                    if (y + t >= 0 && y + t < Height())
                        FillSpan(rows, static_cast<int32_t>(y + t), x + from, x + to, pixel);
            }
        }
    };

    // The light copy is drawn first, so the shadow overwrites it wherever the two overlap.
    if ((flags & kTextDisabled) != 0) {
        paint(1, 1, SystemColor(kColorButtonHighlight));  // light copy
        paint(0, 0, SystemColor(kColorButtonShadow));  // shadow in place
    } else {
        paint(0, 0, textColor_);
    }
    return covered;
}

}  // namespace quorvane

/*
 * Lays text out into lines with QTextLayout, renders line ink on demand and keeps recent layouts
 * in a short most-recently-used list. Get reduces the key to the flags that affect layout and
 * moves a hit to the front. On a miss it builds a block with Layout and drops the oldest entry
 * when over capacity. Layout applies the prefix rule and splits paragraphs unless single-line;
 * LayoutParagraph appends their lines at a fixed line height. RenderInk draws glyph runs into a
 * scratch image and gives up on any partly lit pixel.
 */
#include "platform/surface/text_layout_cache.h"

#include "platform/surface/image_96dpi.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorvane {

namespace {

// Centring, measuring and the disabled look do not change the layout, so they share cache entries.
constexpr TextFlags kLayoutFlags = kTextWordWrap | kTextSingleLine | kTextNoPrefix | kTextHidePrefix;

int Ceil(qreal v)
{
    return static_cast<int>(std::ceil(v - 1e-6));
}

// One paragraph (no line breaks in it) laid out into `block`.
void LayoutParagraph(const QString& text, const std::vector<int>& underlined, const QFont& font, int wrapWidth,
                     bool wrap, QPaintDevice* device, TextBlock* block)
{
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setUseDesignMetrics(false);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Without wrapping, a very wide line keeps the whole paragraph on one line. The same limit
        // is used for wrapWidth in DrawText.
        line.setLineWidth(wrap ? std::max(wrapWidth, 0) : qreal(INT_MAX / 4));
        // Lines are placed vertically through TextLine::top instead of here.
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        TextLine out;
        // Counting the lines already in the block stacks each paragraph below the previous one.
        out.top = static_cast<int>(block->lines.size()) * block->lineHeight;
        out.width = Ceil(wrap ? line.naturalTextWidth() : line.horizontalAdvance());
        out.runs = line.glyphRuns();
        const int from = line.textStart();
        const int to = from + line.textLength();
        // Underline positions are relative to this paragraph. Flooring the left edge and rounding
        // the right edge up covers the whole character; a zero-width character gets no underline.
        for (int pos : underlined) {
            if (pos < from || pos >= to)
                continue;
            const int x0 = static_cast<int>(std::floor(line.cursorToX(pos)));
            const int x1 = Ceil(line.cursorToX(pos + 1));
            if (x1 > x0)
                out.underlines.emplace_back(x0, x1);
        }
        block->width = std::max(block->width, out.width);
        block->lines.push_back(std::move(out));
    }
}

// Room around the glyph boxes, so that ink reaching past them is seen.
constexpr int kInkMargin = 2;

}  // namespace

std::optional<std::vector<InkSpan>> RenderInk(const QList<QGlyphRun>& runs)
{
    QRectF bounds;
    for (const QGlyphRun& run : runs)
        bounds |= run.boundingRect();
    std::vector<InkSpan> spans;
    // No glyph bounds gives an empty span list, not nullopt, so nothing is drawn and no painter is
    // needed.
    if (bounds.isEmpty())
        return spans;
    const QRect box = bounds.toAlignedRect().adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    // Opaque black is unlit and opaque white is fully lit; any other value means the glyph blended
    // into the pixel.
    constexpr QRgb kBlank = 0xFF000000u, kFull = 0xFFFFFFFFu;
    QImage scratch = Image96Dpi(box.width(), box.height());
    scratch.fill(kBlank);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(QColor::fromRgb(kFull));
        // Whole-pixel offsets keep every glyph on the pixels it takes on a surface.
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun(QPointF(-box.left(), -box.top()), run);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        // A lit pixel on the first or last row or column may continue beyond the scratch image, so
        // the line falls back to the painter.
        const bool edgeRow = y == 0 || y == scratch.height() - 1;
        for (int x = 0; x < scratch.width();) {
            if (row[x] != kBlank && row[x] != kFull)
                return std::nullopt;
            if (row[x] == kBlank) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < scratch.width() && row[x] == kFull)
                ++x;
            // Ink on the outermost pixels may have been cut off.
            if (edgeRow || from == 0 || x == scratch.width())
                return std::nullopt;
            // Adding the box origin makes the span relative to the runs' own origin.
            spans.push_back(InkSpan{y + box.top(), from + box.left(), x + box.left()});
        }
    }
    return spans;
}

QPaintDevice* DpiReference()
{
    // A single 1 x 1 image is created on first use and shared by every caller.
    static QImage reference = Image96Dpi(1, 1);
    return &reference;
}

TextBlock TextLayoutCache::Layout(const QString& text, const QFont& font, int wrapWidth, TextFlags flags,
                                  QPaintDevice* device)
{
    TextBlock block;
    const QFontMetrics metrics(font, device);
    block.lineHeight = metrics.height();
    block.underlineThickness = std::max(1, metrics.lineWidth());
    // For example, an ascent of 12 and an underlinePos of 2 put the underline at row 13 of the
    // line.
    block.underlineRow = metrics.ascent() + std::max(0, metrics.underlinePos() - 1);

    const PrefixedText prefixed = ApplyPrefix(text, flags);
    const bool wrap = (flags & kTextWordWrap) != 0;
    QString shown = prefixed.shown;
    if ((flags & kTextSingleLine) != 0) {
        // Replacing each break with one space keeps the text length the same, so the underline
        // positions stay valid.
        shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        LayoutParagraph(shown, prefixed.underlined, font, wrapWidth, wrap, device, &block);
    } else {
        // "\r\n", "\r" and "\n" each end a line.
        qsizetype start = 0;
        while (true) {
            qsizetype end = start;
            while (end < shown.size() && shown.at(end) != QLatin1Char('\n') && shown.at(end) != QLatin1Char('\r'))
                ++end;
            // Underline positions are rebased to the start of this paragraph.
            std::vector<int> marks;
            for (int pos : prefixed.underlined) {
                if (pos >= start && pos < end)
                    marks.push_back(static_cast<int>(pos - start));
            }
            LayoutParagraph(shown.mid(start, end - start), marks, font, wrapWidth, wrap, device, &block);
            if (end >= shown.size())
                break;
            // "\r\n" is consumed as a single break rather than two.
            if (shown.at(end) == QLatin1Char('\r') && end + 1 < shown.size() && shown.at(end + 1) == QLatin1Char('\n'))
                ++end;
            start = end + 1;
        }
    }
    // Every line has the same height, so the block height is the line count times lineHeight.
    block.height = static_cast<int>(block.lines.size()) * block.lineHeight;
    return block;
}

TextBlock& TextLayoutCache::Get(const QString& text, const QFont& font, int wrapWidth, TextFlags flags,
                                QPaintDevice* device)
{
    // The key is normalised so that flags and widths that do not affect the layout still hit the
    // same entry.
    flags &= kLayoutFlags;
    if ((flags & kTextWordWrap) == 0)
        wrapWidth = 0;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        // This is a linear search over at most kCapacity entries.
        if (it->wrapWidth == wrapWidth && it->flags == flags && it->text == text && it->font == font) {
            // std::list::splice moves the node without copying it, so the block it holds keeps its
            // address.
            if (it != entries_.begin())
                entries_.splice(entries_.begin(), entries_, it);
            return entries_.front().block;
        }
    }
    entries_.push_front(Entry{text, font, wrapWidth, flags, Layout(text, font, wrapWidth, flags, device)});
    // Only the least recently used entry is dropped, after the new one is pushed, so the returned
    // front entry survives.
    if (entries_.size() > kCapacity)
        entries_.pop_back();
    return entries_.front().block;
}

}  // namespace quorvane

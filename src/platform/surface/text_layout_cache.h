#pragma once
// Laid-out text kept between paints: a control draws the same caption in
// the same font and width on every repaint, so shaping and line breaking
// happen once and a paint only places glyph runs.

#include "platform/surface/text.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

class QPaintDevice;

namespace quorvane {

// Columns [x0, x1) of row y that a line's glyphs cover, relative to the
// point the line is drawn at.
struct InkSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
};

struct TextLine {
    int top = 0;  // relative to the block
    int width = 0;  // without trailing spaces when wrapping
    QList<QGlyphRun> runs;  // positioned for the line's origin at (0, top)
    std::vector<std::pair<int, int>> underlines;  // columns [from, to)
    // The glyphs' pixels, rendered at the line's first draw: drawing them
    // again is a few span fills instead of a painter. None when the glyphs
    // do not render in whole pixels; every draw then takes the painter.
    bool inkRendered = false;
    std::optional<std::vector<InkSpan>> ink;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineHeight = 0;
    int underlineRow = 0;  // below a line's top
    int underlineThickness = 1;
};

// A 96-dpi paint device for measuring, whatever the screen says.
QPaintDevice* DpiReference();

// The pixels `runs` cover when drawn at (0, 0) without antialiasing; none
// when some pixel is only partly covered (the text would then blend, and
// depend on the colours).
std::optional<std::vector<InkSpan>> RenderInk(const QList<QGlyphRun>& runs);

class TextLayoutCache {
public:
    // wrapWidth counts only with kTextWordWrap. `device` gives the dpi. The
    // block stays valid until the next Get.
    TextBlock& Get(const QString& text, const QFont& font, int wrapWidth, TextFlags flags, QPaintDevice* device);

    static TextBlock Layout(const QString& text, const QFont& font, int wrapWidth, TextFlags flags,
                            QPaintDevice* device);

private:
    struct Entry {
        QString text;
        QFont font;
        int wrapWidth;
        TextFlags flags;
        TextBlock block;
    };
    static constexpr size_t kCapacity = 8;
    std::list<Entry> entries_;  // most recently used first
};

}  // namespace quorvane

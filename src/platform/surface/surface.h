#pragma once
// The retained image a control draws on, with the pixel conventions every
// look relies on:
//  - rectangles include left/top and exclude right/bottom;
//  - a line leaves out its end point (Bresenham);
//  - an outline of pen width n lies inside its box;
//  - nothing is antialiased;
//  - everything is clipped to the image, so any coordinates are safe.
// Colours are ColorValue (0x00BBGGRR); a system colour is translated first.

#include "platform/colors.h"
#include "platform/surface/rect.h"
#include "platform/surface/text.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QWidget;

namespace quorvane {

class TextLayoutCache;

class Surface {
public:
    // A 0 x 0 surface: every operation is a no-op on it.
    Surface();
    Surface(int width, int height, ColorValue fill = Rgb(255, 255, 255));
    ~Surface();
    Surface(const Surface&);
    Surface& operator=(const Surface&);
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    Rect Bounds() const { return Rect{0, 0, Width(), Height()}; }
    bool IsEmpty() const { return image_.isNull(); }
    // 32-bit RGB, 96 dpi; what the owning widget blits.
    const QImage& Image() const { return image_; }

    // New size; the old pixels stay at the top-left, new ones take the
    // background colour. A negative size counts as 0.
    void Resize(int width, int height);

    // --- Current drawing state -------------------------------------------
    ColorValue TextColor() const { return textColor_; }
    void SetTextColor(ColorValue c) { textColor_ = c; }
    ColorValue BackColor() const { return backColor_; }
    void SetBackColor(ColorValue c) { backColor_ = c; }
    ColorValue PenColor() const { return penColor_; }
    void SetPenColor(ColorValue c) { penColor_ = c; }
    // Width of the outlines of DrawBox; kept between calls, clamped to >= 1.
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    ColorValue BrushColor() const { return brushColor_; }
    void SetBrushColor(ColorValue c) { brushColor_ = c; }
    // The font is forced to no antialiasing and full hinting.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);

    // --- Areas ------------------------------------------------------------
    // The whole image in the background colour.
    void Clear();
    void FillRect(const Rect& r, ColorValue c);
    // A border `width` pixels thick just inside r; a box thinner than two
    // borders is filled.
    void FrameRect(const Rect& r, ColorValue c, int width = 1);
    // The box primitive: outline at the current pen width, or filled.
    void DrawBox(const Rect& r, ColorValue c, bool filled);

    // --- Lines and pixels ---------------------------------------------------
    // Bresenham from (x1, y1) towards (x2, y2); the end point stays unpainted,
    // so a line whose start equals its end paints nothing.
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ColorValue c);
    // Current position and a line from it in the current pen colour; the end
    // point becomes the new current position.
    void MoveTo(int32_t x, int32_t y)
    {
        curX_ = x;
        curY_ = y;
    }
    void LineTo(int32_t x, int32_t y);
    // kNoPixel for a point outside the image.
    static constexpr ColorValue kNoPixel = 0xFFFFFFFFu;
    ColorValue GetPixel(int32_t x, int32_t y) const;
    void SetPixel(int32_t x, int32_t y, ColorValue c);

    // --- Ellipses ---------------------------------------------------------
    // The ellipse inscribed in r: a pixel belongs to it when its centre lies
    // inside. Symmetric about both axes of r. The outline is the ring between
    // r and r shrunk by penWidth, so it lies inside r; the fill is what the
    // ring encloses. Boxes wider or taller than 2^24 pixels draw nothing.
    void DrawEllipse(const Rect& r, ColorValue pen, ColorValue fill, int penWidth = 2);
    void DrawEllipseOutline(const Rect& r, ColorValue pen, int penWidth = 2);
    void FillEllipse(const Rect& r, ColorValue fill);

    // --- Focus mark -------------------------------------------------------
    // Inverts (XOR 0xFFFFFF) the border pixels of r whose x + y is even, each
    // once; drawing it twice restores the image.
    void InvertFocusRect(const Rect& r);

    // --- Block copies -----------------------------------------------------
    // Copies the w x h block at (sx, sy) of `source` to (dx, dy); parts
    // outside either image are left out. Copying from itself is allowed.
    void CopyFrom(int32_t dx, int32_t dy, int32_t w, int32_t h, const Surface& source, int32_t sx, int32_t sy);
    // The same from any image (a null image copies nothing).
    void CopyFrom(int32_t dx, int32_t dy, int32_t w, int32_t h, const QImage& source, int32_t sx, int32_t sy);
    // The opaque pixels of the ARGB32 `layer` with its top-left corner at
    // (x, y); its other pixels leave the surface as it is. A layer of any
    // other format draws nothing.
    void DrawLayer(int32_t x, int32_t y, const QImage& layer);
    // The pixels of r (clipped) as a new image; a null image when empty.
    QImage Copy(const Rect& r) const;

    // --- Text -------------------------------------------------------------
    // Width and height of `text` as one line in the current font, taken
    // literally (no prefix handling). Height is the font's height even for
    // an empty text.
    TextSize TextExtent(const QString& text) const;
    // Draws `text` into r in the current text colour, no background. The
    // block starts at r's top; with kTextCenter each line is centred in r.
    // Not clipped to r. With kTextCalcRect nothing is drawn and the result
    // is r with its right and bottom moved to the extent of the laid-out
    // text (a word wider than r widens it); otherwise the result is the
    // rectangle the text covers. kTextDisabled draws the embossed look: the
    // text in system colour 20 one pixel right and down, then in system
    // colour 16 in place. Layouts are cached, so repeating a draw is cheap.
    Rect DrawText(const QString& text, const Rect& r, TextFlags flags);

    // --- Anything else --------------------------------------------------------
    // Runs `draw` with a QPainter on the image (antialiasing off, font set,
    // pen in the text colour) and ends the painter before returning, e.g.
    // for style primitives. Nothing runs on an empty surface.
    void PaintWith(const std::function<void(QPainter&)>& draw);

private:
    // Writable rows, taken once per operation: every row access through
    // QImage checks for sharing, and one paint makes thousands of them.
    struct PixelRows {
        uint32_t* base;
        qsizetype stride;  // in pixels
        int width, height;
        uint32_t* Row(int64_t y) const { return base + y * stride; }
    };
    PixelRows Rows();

    uint32_t ToPixel(ColorValue c) const;
    void FillSpan(const PixelRows& rows, int32_t y, int64_t x0, int64_t x1, uint32_t pixel);

    QImage image_;
    ColorValue textColor_ = 0;
    ColorValue backColor_ = Rgb(255, 255, 255);
    ColorValue penColor_ = 0;
    ColorValue brushColor_ = Rgb(255, 255, 255);
    int penWidth_ = 1;
    int32_t curX_ = 0;
    int32_t curY_ = 0;
    QFont font_;
    std::unique_ptr<TextLayoutCache> textCache_;
};

}  // namespace quorvane

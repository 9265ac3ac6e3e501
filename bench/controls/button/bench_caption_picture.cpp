// The caption and picture work of one repaint: the layout a property
// change runs, the caption in a plain and a two-pass state with an effect,
// and picture composition at the usual sizes (up to four per repaint).
#include "controls/button/paint/caption_layout.h"
#include "controls/button/paint/compose_picture.h"
#include "controls/button/paint/draw_caption.h"
#include "controls/button/paint/draw_picture.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

// Built anew on each call, so BM_CalcTextRects pays for a QFont construction inside its timed
// loop.
QFont Font()
{
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

// An opaque square whose diagonal takes the RGB 0xC0C0C0 that Button and BM_ComposePicture use as
// the mask colour; for side 16 that is 16 of 256 pixels.
PictureRef Square(int side)
{
    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(0xFF3060D0);
    for (int i = 0; i < side; ++i)
        img.setPixel(i, i, 0xFFC0C0C0);  // some masked pixels
    return Picture::FromImage(img);
}

ButtonState Button(int picture)
{
    ButtonState s;
    s.props.caption = QStringLiteral("&Trace route");
    s.props.useMaskColor = true;
    s.props.specialEffect = SpecialEffect::Embossed;
    s.props.pictureNormal = Square(picture);
    s.geom.clientWidth = 120;
    s.geom.clientHeight = 40;
    s.colors.faceColor = 0xC0C0C0;
    s.colors.maskRGB = 0xC0C0C0;
    s.colors.highlightColor = 0xFFFFFF;
    s.colors.shadowColor = 0x808080;
    // The picture size goes into s.layout before CalcTextRects is given s; the call's result then
    // replaces the whole layout.
    s.layout.picWidth = s.layout.picHeight = picture;
    s.layout = CalcTextRects(s, Font());
    return s;
}

}  // namespace

static void BM_CalcTextRects(benchmark::State& state)
{
    const ButtonState s = Button(16);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcTextRects(s, Font()));
}
BENCHMARK(BM_CalcTextRects);

static void BM_DrawCaption(benchmark::State& state)
{
    const ButtonState s = Button(16);
    // Pre-filled with the face colour; the caption is drawn over the same surface each iteration
    // without clearing it.
    Surface surface(120, 40, 0xC0C0C0);
    surface.SetFont(Font());
    const auto captionState = static_cast<CaptionState>(state.range(0));
    for (auto _ : state) {
        DrawCaption(surface, s, s.layout, captionState);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawCaption)
    ->Arg(static_cast<int64_t>(CaptionState::Normal))
    ->Arg(static_cast<int64_t>(CaptionState::Embossed));

static void BM_ComposePicture(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const PictureRef pic = Square(side);
    Surface surface(120, 40, 0xC0C0C0);
    ComposeOptions o;
    o.maskColor = 0xC0C0C0;
    o.useMaskColor = true;
    // range(1) turns blending on; of the registered cases only {32, 1} blends.
    o.blend = state.range(1) != 0;
    for (auto _ : state) {
        // At (4, 4) a 32-pixel square ends at row 36, inside the 40-row surface.
        ComposePicture(surface, 4, 4, side, side, *pic, o);
        benchmark::ClobberMemory();
    }
    // Items are pixels: side 32 counts 1024 per iteration.
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_ComposePicture)->Args({16, 0})->Args({32, 0})->Args({32, 1});

// Up with an embossed effect: two silhouettes and the picture.
static void BM_DrawPictureUpWithEffect(benchmark::State& state)
{
    const ButtonState s = Button(static_cast<int>(state.range(0)));
    Surface surface(120, 40, 0xC0C0C0);
    for (auto _ : state) {
        // Up mode with a normal caption state; the embossed effect comes from the specialEffect
        // set in Button.
        DrawPicture(surface, s, PictureMode::Up, CaptionState::Normal);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawPictureUpWithEffect)->Arg(16)->Arg(32);

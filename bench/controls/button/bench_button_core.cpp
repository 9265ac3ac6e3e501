// The per-repaint costs the button core adds: colour derivation, the
// per-row gradient work (one ShiftColor and one DrawLine per row, as the
// gradient looks do), a bevel, and the outline rebuilt at every resize.
#include "controls/button/paint/color_math.h"
#include "controls/button/paint/color_scheme.h"
#include "controls/button/paint/primitives.h"
#include "controls/button/paint/shape.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace quorvane;

static void BM_ShiftColor(benchmark::State& state)
{
    ColorValue c = 0xD8E9EC;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(ShiftColor(c, -32, true, false));
    }
}
BENCHMARK(BM_ShiftColor);

static void BM_DeriveWorkingColors(benchmark::State& state)
{
    ColorSchemeInputs in;
    in.scheme = static_cast<ColorScheme>(state.range(0));
    in.backColor = 0x808080;
    in.system = QApplication::palette();
    for (auto _ : state)
        benchmark::DoNotOptimize(DeriveWorkingColors(in));
}
BENCHMARK(BM_DeriveWorkingColors)->Arg(1)->Arg(2)->Arg(3)->Arg(4);

// A 100 x H face painted row by row.
static void BM_GradientRows(benchmark::State& state)
{
    const int w = 100, h = static_cast<int>(state.range(0));
    Surface s(w, h);
    ButtonPrimitives::Context ctx;
    ctx.clientWidth = w;
    ctx.clientHeight = h;
    ButtonPrimitives p(s, ctx);
    for (auto _ : state) {
        for (int i = 1; i <= h; ++i)
            p.DrawLine(0, i, w, i, p.ShiftColor(0xF0F0F0, -i, true));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * h);
}
BENCHMARK(BM_GradientRows)->Arg(30)->Arg(120);

static void BM_DoubleBevel(benchmark::State& state)
{
    Surface s(100, 30);
    ButtonPrimitives::Context ctx;
    ctx.clientWidth = 100;
    ctx.clientHeight = 30;
    ButtonPrimitives p(s, ctx);
    for (auto _ : state) {
        p.DrawBevel(0xFFFFFF, 0x000000, 0xDFDFDF, 0x808080, 0, false);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DoubleBevel);

static void BM_OutlineFor(benchmark::State& state)
{
    const auto type = static_cast<ButtonType>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(OutlineFor(type, 100, 30));
}
BENCHMARK(BM_OutlineFor)->Arg(2)->Arg(4)->Arg(13);

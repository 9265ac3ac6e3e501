/*
 * Times single calls of Add32, Mul16 and RoundToInt16, and of TranslateColor for two colour
 * values. Each loop first passes its input through DoNotOptimize so the call cannot fold into a
 * constant, then keeps the result live the same way.
 */
#include "platform/checked.h"
#include "platform/colors.h"

#include <benchmark/benchmark.h>

using namespace quorvane;

static void BM_Add32(benchmark::State& state)
{
    int32_t a = 12345, b = 678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(Add32(a, b));
    }
}
BENCHMARK(BM_Add32);

static void BM_Mul16(benchmark::State& state)
{
    int16_t a = 123, b = 45;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(Mul16(a, b));
    }
}
BENCHMARK(BM_Mul16);

static void BM_RoundToInt16(benchmark::State& state)
{
    double v = 1234.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(RoundToInt16(v));
    }
}
BENCHMARK(BM_RoundToInt16);

static void BM_TranslateDirect(benchmark::State& state)
{
    ColorValue c = 0x00336699;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(TranslateColor(c));
    }
}
BENCHMARK(BM_TranslateDirect);

static void BM_TranslateSystem(benchmark::State& state)
{
    // Unlike the value in BM_TranslateDirect, this one has its high bit set.
    ColorValue c = 0x8000000F;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(TranslateColor(c));
    }
}
BENCHMARK(BM_TranslateSystem);

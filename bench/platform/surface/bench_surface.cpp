// One paint of a 721 x 25 button face: our surface (fill, four bevel lines,
// centred access-key caption) against a QPushButton of the same size drawn
// by the Fusion style into a QImage, and a naive QPainter version that lays
// the text out on every paint. Prints the medians and our/QPushButton ratio.
#include "platform/surface/fonts.h"
#include "platform/surface/surface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

// All three benchmarks paint at this one size, so their medians compare directly.
constexpr int kWidth = 721;
constexpr int kHeight = 25;
const QString kCaption = QStringLiteral("&Ping This Address");
// Each benchmark runs nine times and reports only aggregates; MedianReporter takes the median.
constexpr int kRepetitions = 9;

// The bevel's light lines are on the left and top and its dark lines on the right and bottom, the
// order a raised face needs.
void PaintFace(Surface& s)
{
    const ColorValue face = Rgb(212, 208, 200), light = Rgb(255, 255, 255), dark = Rgb(128, 128, 128);
    s.FillRect(Rect{0, 0, kWidth, kHeight}, face);
    s.DrawLine(0, kHeight - 1, 0, 0, light);  // left
    s.DrawLine(0, 0, kWidth - 1, 0, light);  // top
    s.DrawLine(kWidth - 1, 0, kWidth - 1, kHeight - 1, dark);  // right
    s.DrawLine(kWidth - 1, kHeight - 1, -1, kHeight - 1, dark);  // bottom
    s.SetTextColor(0);
    // kTextCenter with kTextWordWrap centres the caption in the rect, which starts at y 6.
    s.DrawText(kCaption, Rect{1, 6, kWidth - 2, kHeight - 2}, kTextCenter | kTextWordWrap);
}

void BM_SurfacePaint(benchmark::State& state)
{
    // The surface and font are made once, outside the loop, so each iteration times painting only.
    Surface s(kWidth, kHeight);
    s.SetFont(ControlFont(QStringLiteral("MS Sans Serif"), 8));
    for (auto _ : state) {
        PaintFace(s);
        benchmark::DoNotOptimize(s.Image().constBits());
    }
}

void BM_NaivePainterPaint(benchmark::State& state)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QFont font = ControlFont(QStringLiteral("MS Sans Serif"), 8);
    for (auto _ : state) {
        // The painter is opened and ended every iteration, and drawText lays the caption out each
        // time.
        QPainter p(&image);
        p.fillRect(0, 0, kWidth, kHeight, QColor(200, 208, 212));
        p.setPen(Qt::white);
        p.drawLine(0, kHeight - 1, 0, 0);
        p.drawLine(0, 0, kWidth - 1, 0);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(kWidth - 1, 0, kWidth - 1, kHeight - 1);
        p.drawLine(kWidth - 1, kHeight - 1, 0, kHeight - 1);
        p.setFont(font);
        p.setPen(Qt::black);
        // TextShowMnemonic underlines the letter after & instead of printing the ampersand.
        p.drawText(QRect(1, 6, kWidth - 2, kHeight - 8), Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   kCaption);
        // end() finishes painting before the image bits are handed to DoNotOptimize.
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_QPushButtonFusion(benchmark::State& state)
{
    // The style is declared before the button, so the button is destroyed first while the style it
    // uses still exists.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPushButton button(kCaption);
    button.setStyle(fusion.get());
    button.resize(kWidth, kHeight);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        // render draws the whole widget into the image on each iteration.
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_SurfacePaint)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_NaivePainterPaint)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_QPushButtonFusion)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Keeps the medians so that the ratio comes from this very run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Records each median's real and CPU time under its benchmark's function name, then prints the
    // runs as the console reporter normally does.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }
    // Times are in the benchmarks' unit, microseconds.
    std::map<std::string, std::pair<double, double>> medians;  // real, CPU
};

}  // namespace

int main(int argc, char** argv)
{
    // Overwrite 0 keeps a platform the caller chose. The DPI is forced to 96 so font sizes, and
    // with them text layout, match across machines; both must be set before QApplication.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 1);
    QApplication app(argc, argv);
    // QApplication comes first and takes its own options out of argc/argv; benchmark::Initialize
    // then parses what is left.
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.medians.find("BM_SurfacePaint");
    const auto theirs = reporter.medians.find("BM_QPushButtonFusion");
    const auto naive = reporter.medians.find("BM_NaivePainterPaint");
    // Prints one benchmark's medians with its ratio to QPushButton's, for example 50 us against
    // 200 us gives 0.25. It prints nothing when that benchmark or the reference did not run, such
    // as when a filter excluded it.
    auto line = [&](const char* what, const auto& a) {
        if (a == reporter.medians.end() || theirs == reporter.medians.end())
            return;
        const auto [real, cpu] = a->second;
        const auto [realRef, cpuRef] = theirs->second;
        std::printf("%-22s median %7.2f us real, %7.2f us CPU; ratio to QPushButton %.2f real, %.2f CPU\n", what, real,
                    cpu, real / realRef, cpu / cpuRef);
    };
    line("surface paint", ours);
    line("naive QPainter paint", naive);
    // The reference compared with itself shows a ratio of 1.00.
    line("QPushButton (Fusion)", theirs);
    benchmark::Shutdown();
    return 0;
}

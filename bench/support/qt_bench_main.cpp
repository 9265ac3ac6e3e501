// Benchmark entry for programs whose code needs a QApplication; offscreen unless told otherwise.
#include <QApplication>

#include <cstdlib>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A flood of ping-like output into the three output boxes: 256-byte chunks,
// an event pass after each (as the runner yields), one page in front. The
// time runs until the shown box has everything on the screen.
// Compared with inserting each chunk into the document and with rewriting
// the whole text per chunk. Counters: MB/s, and the lateness of a 10 ms
// timer during the flood (median and worst), i.e. how the window answers.
#include "app/output_box/output_box.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr int kChunk = 256;

QString PingLikeText(qint64 bytes)
{
    const QString line = QStringLiteral("64 bytes from 127.0.0.1: icmp_seq=%1 ttl=64 time=0.045 ms\r\n");
    QString text;
    text.reserve(bytes + 100);
    for (int i = 1; text.size() < bytes; ++i)
        text += line.arg(i);
    text.truncate(bytes);
    return text;
}

// Three boxes laid out as on the window: one shown, two on hidden pages.
struct Window {
    QWidget window;
    QWidget* pages[3];
    Window()
    {
        window.resize(779, 576);
        for (auto*& page : pages) {
            page = new QWidget(&window);
            page->setGeometry(24, 96, 737, 457);
        }
        window.show();
        pages[1]->hide();
        pages[2]->hide();
    }

    // One box of type Box on each page, where the window has its boxes.
    template <typename Box>
    std::array<Box*, 3> AddBoxes()
    {
        std::array<Box*, 3> boxes;
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new Box(pages[i]);
            boxes[i]->setGeometry(8, 72, 721, 345);
            boxes[i]->show();
        }
        return boxes;
    }
};

// Lateness of a 10 ms timer while `flood` runs.
template <typename Flood>
std::vector<double> TimerLateness(Flood&& flood)
{
    std::vector<double> late;
    QElapsedTimer clock;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    qint64 due = 10;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        late.push_back(static_cast<double>(std::max<qint64>(0, now - due)));
        due = now + 10;
    });
    clock.start();
    tick.start();
    flood();
    tick.stop();
    return late;
}

// Hands `feed` the text in chunks, with an event pass after each, as the runner yields.
template <typename Feed>
void InChunks(const QString& text, Feed&& feed)
{
    for (qsizetype at = 0; at < text.size(); at += kChunk) {
        feed(text.mid(at, kChunk));
        QCoreApplication::processEvents();
    }
}

void Report(benchmark::State& state, std::vector<double> late, qint64 bytes)
{
    state.SetBytesProcessed(state.iterations() * bytes);
    if (late.empty())
        late.push_back(0);
    std::sort(late.begin(), late.end());
    state.counters["late_median_ms"] = late[late.size() / 2];
    state.counters["late_max_ms"] = late.back();
}

void BM_OutputBoxes(benchmark::State& state)
{
    const qint64 bytes = state.range(0);
    const QString text = PingLikeText(bytes);
    std::vector<double> late;
    double floodMs = 0;
    for (auto _ : state) {
        Window w;
        const auto boxes = w.AddBoxes<quorvane::OutputBox>();
        QElapsedTimer flood;
        late = TimerLateness([&] {
            flood.start();
            InChunks(text, [&](const QString& chunk) {
                for (auto* box : boxes)
                    box->Append(chunk);
            });
            // The last chunk: the screen catches up at once.
            floodMs = static_cast<double>(flood.elapsed());
            for (auto* box : boxes)
                box->Flush();
            while (boxes[0]->HasPending())
                QCoreApplication::processEvents();
        });
        benchmark::DoNotOptimize(boxes[0]->Text().size());
    }
    Report(state, late, bytes);
    state.counters["flood_ms"] = floodMs;  // until the text was complete (wall time)
}

// The yields alone, with the same window and boxes that receive nothing.
void BM_YieldsOnly(benchmark::State& state)
{
    const qint64 bytes = state.range(0);
    std::vector<double> late;
    for (auto _ : state) {
        Window w;
        w.AddBoxes<quorvane::OutputBox>();
        late = TimerLateness([&] {
            for (qint64 at = 0; at < bytes; at += kChunk)
                QCoreApplication::processEvents();
        });
    }
    Report(state, late, bytes);
}

// What a box costs that inserts every chunk into its document.
void BM_InsertEachChunk(benchmark::State& state)
{
    const qint64 bytes = state.range(0);
    const QString text = PingLikeText(bytes);
    std::vector<double> late;
    for (auto _ : state) {
        Window w;
        const auto boxes = w.AddBoxes<QPlainTextEdit>();
        late = TimerLateness([&] {
            InChunks(text, [&](QString chunk) {
                chunk.remove(QLatin1Char('\r'));
                for (auto* box : boxes) {
                    QTextCursor cursor(box->document());
                    cursor.movePosition(QTextCursor::End);
                    cursor.insertText(chunk);
                }
            });
        });
    }
    Report(state, late, bytes);
}

// The literal way: each block rewrites the box's whole text (quadratic).
void BM_RewriteWholeText(benchmark::State& state)
{
    const qint64 bytes = state.range(0);
    const QString text = PingLikeText(bytes);
    std::vector<double> late;
    for (auto _ : state) {
        Window w;
        const auto boxes = w.AddBoxes<QPlainTextEdit>();
        late = TimerLateness([&] {
            InChunks(text, [&](const QString& chunk) {
                for (auto* box : boxes)
                    box->setPlainText(box->toPlainText() + chunk);
            });
        });
    }
    Report(state, late, bytes);
}

constexpr qint64 kMB = 1 << 20;

BENCHMARK(BM_OutputBoxes)
    ->Arg(1 * kMB)
    ->Arg(8 * kMB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_YieldsOnly)
    ->Arg(1 * kMB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InsertEachChunk)
    ->Arg(kMB / 4)
    ->Arg(1 * kMB)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RewriteWholeText)
    ->Arg(kMB / 16)
    ->Arg(kMB / 8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// 20 MB of child output read through ReadOutput into a handler that only counts,
// against plain blocking 256-byte read() calls on the same kind of child.
// The child (runner_emit_bytes) writes all of it in one write().
#include "controls/command_runner/read_output.h"
#include "controls/command_runner/utf8_chunks.h"
#include "platform/process/process.h"

#include <QCoreApplication>
#include <QString>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

constexpr long OutputBytes = 20'000'000;
QString EmitCommand()
{
    return QStringLiteral("exec '" QUORVANE_BUILD_DIR "/bench/runner_emit_bytes' %1").arg(OutputBytes);
}

void BM_RunnerIntoCountingHandler(benchmark::State& state)
{
    ReadOutput runner;
    long long received = 0;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& chunk, bool&) { received += chunk.size(); });
    runner.SetCommand(EmitCommand());
    for (auto _ : state) {
        received = 0;
        runner.ProcessCommand();
        if (received != OutputBytes)
            state.SkipWithError("lost output");
    }
    state.SetBytesProcessed(state.iterations() * OutputBytes);
}
BENCHMARK(BM_RunnerIntoCountingHandler)->Unit(benchmark::kMillisecond)->UseRealTime();

// Same child, same start; then blocking read() of `size` bytes, optionally yielding before each.
void PlainReads(benchmark::State& state, size_t size, bool yieldEach)
{
    std::string buffer(size, '\0');
    for (auto _ : state) {
        CommandProcess child;
        if (child.CreatePipe() != 0 || child.Start(CommandInterpreter(), EmitCommand(), QString()) != 0) {
            state.SkipWithError("start failed");
            break;
        }
        ::fcntl(child.ReadFd(), F_SETFL, ::fcntl(child.ReadFd(), F_GETFL) & ~O_NONBLOCK);
        long long received = 0;
        for (;;) {
            if (yieldEach)
                QCoreApplication::processEvents();
            const ptrdiff_t n = child.Read(buffer.data(), size);
            if (n <= 0)
                break;
            received += n;
        }
        child.Finish();
        if (received != OutputBytes)
            state.SkipWithError("lost output");
    }
    state.SetBytesProcessed(state.iterations() * OutputBytes);
}

void BM_Plain256ByteReads(benchmark::State& state)
{
    PlainReads(state, 256, false);
}
BENCHMARK(BM_Plain256ByteReads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Plain256ByteReadsYieldingEach(benchmark::State& state)
{
    PlainReads(state, 256, true);
}
BENCHMARK(BM_Plain256ByteReadsYieldingEach)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Plain64KiBReads(benchmark::State& state)
{
    PlainReads(state, 65536, false);
}
BENCHMARK(BM_Plain64KiBReads)->Unit(benchmark::kMillisecond)->UseRealTime();

// Our share of one block, without the pipe: decoding 256 bytes and raising GotChunk.
void BM_DecodeAndRaiseOneBlock(benchmark::State& state)
{
    const std::string block(ReadOutput::ReadSize, 'x');
    Utf8Chunks decoder;
    ReadOutput runner;
    long long received = 0;
    QObject::connect(&runner, &ReadOutput::GotChunk, &runner, [&](QString& chunk, bool&) { received += chunk.size(); });
    for (auto _ : state) {
        QString chunk = decoder.Decode(block.data(), block.size());
        bool last = false;
        emit runner.GotChunk(chunk, last);
    }
    benchmark::DoNotOptimize(received);
    state.SetBytesProcessed(state.iterations() * ReadOutput::ReadSize);
}
BENCHMARK(BM_DecodeAndRaiseOneBlock);

}  // namespace

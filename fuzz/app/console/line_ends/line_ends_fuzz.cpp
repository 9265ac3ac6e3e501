// The console pages' path from the tool's output blocks to the box: UTF-8 decoding across
// blocks, then the line-end conversion of each block. The first bytes cut the output into
// blocks; the rest is the output.

#include "app/console/line_ends.h"
#include "controls/command_runner/utf8_chunks.h"
#include "fuzz_check.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const auto pieces = input.Pieces(input.Cuts(16));
    const std::string_view whole = input.Rest();

    Utf8Chunks decoder;
    QString bySplit;
    for (std::string_view piece : pieces)
        bySplit += ConvertLineEnds(decoder.Decode(piece.data(), piece.size()));
    bySplit += ConvertLineEnds(decoder.Flush());

    Utf8Chunks once;
    QString text = once.Decode(whole.data(), whole.size());
    text += once.Flush();
    const QString byWhole = ConvertLineEnds(text);

    // Blocks cut anywhere (a CR LF too) show as the whole output does.
    FUZZ_CHECK(bySplit == byWhole);
    // Every break is CR LF, every line feed of the output is one, and nothing else changed.
    qsizetype feeds = 0;
    for (qsizetype i = 0; i < byWhole.size(); ++i) {
        if (byWhole[i] == u'\r')
            FUZZ_CHECK(i + 1 < byWhole.size() && byWhole[i + 1] == u'\n');
        if (byWhole[i] == u'\n') {
            FUZZ_CHECK(i > 0 && byWhole[i - 1] == u'\r');
            ++feeds;
        }
    }
    FUZZ_CHECK(feeds == text.count(u'\n'));
    FUZZ_CHECK(QString(byWhole).remove(u'\r') == QString(text).remove(u'\r'));
    return 0;
}

// The runner's decoder of output read in arbitrary blocks.

#include "controls/command_runner/utf8_chunks.h"
#include "fuzz_check.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const auto pieces = input.Pieces(input.Cuts(16));
    const std::string_view whole = input.Rest();

    Utf8Chunks split;
    QString bySplit;
    for (std::string_view piece : pieces)
        bySplit += split.Decode(piece.data(), piece.size());
    bySplit += split.Flush();

    Utf8Chunks once;
    QString byWhole = once.Decode(whole.data(), whole.size());
    byWhole += once.Flush();

    // Cut anywhere, the text is that of the whole output.
    FUZZ_CHECK(bySplit == byWhole);
    // Up to the end, it is that of a one-shot decode; only an unfinished last character is ours
    // to render (one U+FFFD), and valid text comes out as it is.
    const QByteArray line = QByteArray(whole.data(), static_cast<qsizetype>(whole.size())) + '\n';
    Utf8Chunks lines;
    FUZZ_CHECK(lines.Decode(line.constData(), static_cast<size_t>(line.size())) == QString::fromUtf8(line));
    FUZZ_CHECK(lines.Flush().isEmpty());
    const QString oneShot = QString::fromUtf8(whole.data(), static_cast<qsizetype>(whole.size()));
    if (oneShot.toUtf8() == QByteArrayView(whole.data(), static_cast<qsizetype>(whole.size())))
        FUZZ_CHECK(byWhole == oneShot);
    FUZZ_CHECK(bySplit.isValidUtf16());
    // A decoder is ready for new output after a flush.
    FUZZ_CHECK(split.Decode("a", 1) == QStringLiteral("a"));
    return 0;
}

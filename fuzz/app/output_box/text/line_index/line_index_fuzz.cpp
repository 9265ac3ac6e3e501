// An output box's text as it arrives in pieces: whatever the cuts (inside a CR LF too), the
// kept text is the whole output, and the line index agrees with the line feeds in it.

#include "app/output_box/text/output_box_text.h"
#include "fuzz_check.h"

using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t roomy = input.Byte();  // which pieces come with spare room, as a read buffer's do
    const auto pieces = input.Pieces(input.Cuts(16));
    const QString whole = QString::fromLatin1(input.Rest().data(), static_cast<qsizetype>(input.Rest().size()));

    OutputText text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        QString piece = QString::fromLatin1(pieces[i].data(), static_cast<qsizetype>(pieces[i].size()));
        if (roomy >> (i % 8) & 1)
            piece.reserve(4 * piece.size() + 64);
        text.Append(piece);
        piece.fill(u'#');  // the caller's own copy changes afterwards; the kept text must not
    }

    FUZZ_CHECK(text.Size() == whole.size());
    FUZZ_CHECK(text.Text() == whole);
    FUZZ_CHECK(text.LineCount() == whole.count(u'\n') + 1);
    qsizetype line = 0;
    for (qsizetype pos = 0; pos <= whole.size(); ++pos) {
        if (pos > 0 && whole[pos - 1] == u'\n')
            ++line;
        FUZZ_CHECK(text.LineOf(pos) == line);
        if (pos < whole.size())
            FUZZ_CHECK(text.At(pos) == whole[pos]);
    }
    for (qsizetype l = 0; l < text.LineCount(); ++l) {
        const qsizetype start = text.LineStart(l);
        FUZZ_CHECK(start == 0 || whole[start - 1] == u'\n');
        const qsizetype next = whole.indexOf(u'\n', start);
        qsizetype end = next < 0 ? whole.size() : next;
        if (end > start && whole[end - 1] == u'\r')
            --end;
        FUZZ_CHECK(text.LineEnd(l, whole.size()) == end);
        // A limit inside the line cuts it there, never before its start.
        const qsizetype limit = start + (end - start) / 2;
        const qsizetype cut = text.LineEnd(l, limit);
        FUZZ_CHECK(cut >= start && cut <= limit);
    }
    const qsizetype from = whole.isEmpty() ? 0 : roomy % (whole.size() + 1);
    FUZZ_CHECK(text.Mid(from, 37) == whole.mid(from, 37));

    text.Clear();
    FUZZ_CHECK(text.Size() == 0 && text.LineCount() == 1 && text.Text().isEmpty());
    text.Append(whole);
    FUZZ_CHECK(text.Text() == whole);
    return 0;
}

#include "controls/command_runner/utf8_chunks.h"

namespace quorvane {

namespace {

// Bytes a sequence starting with `lead` claims; 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Where the unfinished sequence at the end of [data, data+size) starts, or size.
size_t CompleteLength(const char* data, size_t size)
{
    // Only the last three bytes can belong to a sequence still missing bytes.
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(data[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // continuation byte: look further back for its lead
        const int length = SequenceLength(byte);
        return length > static_cast<int>(back) ? size - back : size;
    }
    return size;
}

}  // namespace

QString Utf8Chunks::Decode(const char* data, size_t size)
{
    if (pending_.isEmpty()) {
        const size_t complete = CompleteLength(data, size);
        pending_.append(data + complete, static_cast<qsizetype>(size - complete));
        return QString::fromUtf8(data, static_cast<qsizetype>(complete));
    }
    QByteArray joined = pending_;
    joined.append(data, static_cast<qsizetype>(size));
    const size_t complete = CompleteLength(joined.constData(), static_cast<size_t>(joined.size()));
    pending_ = joined.mid(static_cast<qsizetype>(complete));
    joined.truncate(static_cast<qsizetype>(complete));
    return QString::fromUtf8(joined);
}

QString Utf8Chunks::Flush()
{
    // What waits is the start of one character that never came whole.
    if (pending_.isEmpty())
        return {};
    pending_.clear();
    return QString(QChar::ReplacementCharacter);
}

}  // namespace quorvane

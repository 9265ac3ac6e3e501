/*
 * Keeps an output box's text as a sequence of pieces with each piece's start offset, plus the
 * offsets where lines start; all three containers only grow at the end. Append shares a large,
 * tight piece as it came, and copies a small or wasteful one into a gathering piece. At and Mid
 * find a position's piece by binary search over the piece starts. LineOf finds a line the same way
 * over the line starts.
 */
#include "app/output_box/text/output_box_text.h"

#include <algorithm>

namespace quorvane {
namespace {

// Pieces below this are copied together instead of kept one by one, so a
// flood of single characters does not cost a piece each.
constexpr qsizetype kSmallPiece = 64;
// A gathering piece takes small appends until the next one would carry it past this many
// characters.
constexpr qsizetype kGatherChars = 4096;

}  // namespace

size_t OutputText::PieceOf(qsizetype pos) const
{
    // upper_bound finds the first piece that starts after pos, so the piece before it holds pos.
    // For example, starts 0, 100, 4196 and pos 150 give piece 1.
    const auto after = std::upper_bound(pieceStarts_.begin(), pieceStarts_.end(), pos);
    return static_cast<size_t>(after - pieceStarts_.begin()) - 1;
}

QChar OutputText::At(qsizetype pos) const
{
    const size_t piece = PieceOf(pos);
    return pieces_[piece][pos - pieceStarts_[piece]];
}

QString OutputText::Mid(qsizetype pos, qsizetype count) const
{
    pos = std::clamp<qsizetype>(pos, 0, size_);
    count = std::clamp<qsizetype>(count, 0, size_ - pos);
    QString out;
    out.reserve(count);
    // PieceOf is skipped when there is nothing to copy. This covers the empty text, where there is
    // no piece for it to return.
    for (size_t piece = count > 0 ? PieceOf(pos) : 0; count > 0; ++piece) {
        const qsizetype offset = pos - pieceStarts_[piece];
        const qsizetype n = std::min(count, pieces_[piece].size() - offset);
        out.append(QStringView(pieces_[piece]).mid(offset, n));
        pos += n;
        count -= n;
    }
    return out;
}

void OutputText::Append(const QString& piece)
{
    if (piece.isEmpty())
        return;
    const qsizetype base = size_;
    // A piece that holds much more memory than text is not kept as it is.
    const bool keep = piece.size() >= kSmallPiece && piece.capacity() <= 2 * piece.size();
    if (keep) {
        pieces_.push_back(piece);
        pieceStarts_.push_back(base);
        // A shared piece belongs to the caller, so the next small append must open a new gathering
        // piece instead of writing into this one.
        lastIsOurs_ = false;
    } else {
        if (!lastIsOurs_ || pieces_.back().size() + piece.size() > kGatherChars) {
            pieces_.emplace_back();
            // The reserve is at least kGatherChars, or the piece's own size when that is larger.
            // That happens with a large piece that was copied only for its excess capacity.
            pieces_.back().reserve(std::max(kGatherChars, piece.size()));
            pieceStarts_.push_back(base);
            lastIsOurs_ = true;
        }
        pieces_.back().append(piece);
    }
    size_ += piece.size();
    // An LF at offset `at` in the piece starts a line at base + at + 1. An LF as the last
    // character opens an empty line at the end of the text.
    for (qsizetype at = piece.indexOf(u'\n'); at >= 0; at = piece.indexOf(u'\n', at + 1))
        starts_.push_back(base + at + 1);
}

void OutputText::Clear()
{
    pieces_.clear();
    pieceStarts_.clear();
    lastIsOurs_ = false;
    size_ = 0;
    // One line starting at 0 remains, which keeps LineCount at least one.
    starts_.assign(1, 0);
}

qsizetype OutputText::LineEnd(qsizetype line, qsizetype limit) const
{
    qsizetype end = line + 1 < LineCount() ? LineStart(line + 1) - 1 : size_;
    end = std::min(end, limit);
    if (end > LineStart(line) && At(end - 1) == u'\r')
        --end;
    // The max keeps the end from falling before the line's start when `limit` lies before it.
    return std::max(end, LineStart(line));
}

qsizetype OutputText::LineOf(qsizetype pos) const
{
    // A pos equal to a line start belongs to that line, and pos == Size() falls in the last line.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), pos);
    return static_cast<qsizetype>(after - starts_.begin()) - 1;
}

}  // namespace quorvane

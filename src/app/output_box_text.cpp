/*
 * Characters fill fixed blocks of kBlockChars one after another. A position's block is found by
 * division and its offset by remainder. Line starts are collected during Append, one per LF. At
 * and Mid rely on every block but the last being full.
 */
#include "app/output_box_text.h"

#include <algorithm>

namespace quorvane {

QString OutputText::Mid(qsizetype pos, qsizetype count) const
{
    pos = std::clamp<qsizetype>(pos, 0, size_);
    count = std::clamp<qsizetype>(count, 0, size_ - pos);
    QString out;
    out.reserve(count);
    while (count > 0) {
        const QString& block = blocks_[Block(pos)];
        // The remainder is a correct offset only because all blocks before the last are full. For
        // example, pos 40000 is block 1, offset 7232.
        const qsizetype offset = pos % kBlockChars;
        const qsizetype n = std::min(count, block.size() - offset);
        out.append(QStringView(block).mid(offset, n));
        pos += n;
        count -= n;
    }
    return out;
}

void OutputText::Append(QStringView piece)
{
    const qsizetype base = size_;
    // A piece is split at the end of the current block, and the rest continues in fresh blocks, so
    // no block grows past its reserved size.
    for (QStringView rest = piece; !rest.isEmpty();) {
        if (blocks_.empty() || blocks_.back().size() == kBlockChars) {
            blocks_.emplace_back();
            blocks_.back().reserve(kBlockChars);
        }
        QString& block = blocks_.back();
        const qsizetype n = std::min(rest.size(), kBlockChars - block.size());
        block.append(rest.first(n));
        rest = rest.sliced(n);
    }
    size_ += piece.size();
    for (qsizetype at = piece.indexOf(u'\n'); at >= 0; at = piece.indexOf(u'\n', at + 1))
        starts_.push_back(base + at + 1);
}

void OutputText::Clear()
{
    // Assigning an empty vector drops every block, not just their characters.
    blocks_ = {};
    size_ = 0;
    starts_.assign(1, 0);
}

qsizetype OutputText::LineEnd(qsizetype line, qsizetype limit) const
{
    qsizetype end = line + 1 < LineCount() ? LineStart(line + 1) - 1 : size_;
    end = std::min(end, limit);
    if (end > LineStart(line) && At(end - 1) == u'\r')
        --end;
    return std::max(end, LineStart(line));
}

qsizetype OutputText::LineOf(qsizetype pos) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), pos);
    return static_cast<qsizetype>(after - starts_.begin()) - 1;
}

}  // namespace quorvane

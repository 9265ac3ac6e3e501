#pragma once
// An output box's text and where its lines start. Appending costs time in
// proportion to the appended piece, never to the text already there: the
// characters live in fixed-size blocks that are filled in turn and never
// moved, so a flood of output has no growing copies that stall the window.

#include <QString>

#include <deque>
#include <vector>

namespace quorvane {

class OutputText {
public:
    static constexpr qsizetype kBlockChars = 32 * 1024;

    // The whole text, put together (in time proportional to its length).
    QString Text() const { return Mid(0, size_); }
    qsizetype Size() const { return size_; }
    QChar At(qsizetype pos) const { return blocks_[Block(pos)][pos % kBlockChars]; }
    QString Mid(qsizetype pos, qsizetype count) const;
    void Append(QStringView piece);
    void Clear();

    // Lines end at LF; there is always at least one (possibly empty) line.
    qsizetype LineCount() const { return static_cast<qsizetype>(starts_.size()); }
    qsizetype LineStart(qsizetype line) const { return starts_[static_cast<size_t>(line)]; }
    // Where the line's characters end: before its CR LF, and no further than
    // `limit` (the part of an unfinished line that is known so far).
    qsizetype LineEnd(qsizetype line, qsizetype limit) const;
    // The line that holds position `pos` (0..Size()).
    qsizetype LineOf(qsizetype pos) const;

private:
    static size_t Block(qsizetype pos) { return static_cast<size_t>(pos / kBlockChars); }

    std::vector<QString> blocks_;  // all full but the last
    qsizetype size_ = 0;
    std::deque<qsizetype> starts_{0};  // a deque grows without moving what it holds
};

}  // namespace quorvane

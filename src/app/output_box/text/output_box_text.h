#pragma once
// An output box's text and where its lines start. Appending costs time in
// proportion to the appended piece, never to the text already there: the
// text is kept as the pieces it came in (shared with the caller, not copied;
// small ones gathered), in containers that grow without moving what they
// hold, so a flood of output has no growing copies that stall the window.

#include <QString>

#include <deque>

namespace quorvane {

class OutputText {
public:
    // The whole text, put together (in time proportional to its length).
    QString Text() const { return Mid(0, size_); }
    qsizetype Size() const { return size_; }
    QChar At(qsizetype pos) const;
    QString Mid(qsizetype pos, qsizetype count) const;
    void Append(const QString& piece);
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
    size_t PieceOf(qsizetype pos) const;

    std::deque<QString> pieces_;
    std::deque<qsizetype> pieceStarts_;
    bool lastIsOurs_ = false;  // the last piece gathers small appends
    qsizetype size_ = 0;
    std::deque<qsizetype> starts_{0};
};

}  // namespace quorvane

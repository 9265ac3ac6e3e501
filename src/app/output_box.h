#pragma once
// A console tool's output box: read-only, vertical scroll bar, Verdana.
//
// Text() is the box's text and is always up to date: Append costs time in
// proportion to the appended text, never to what is already there. Only the
// screen lags: pending text reaches the document at most every kRefreshMs
// (at once on Flush, or when the box is shown), so a flood of small chunks
// is laid out in a few large pieces, and at most kSliceChars at a time, so
// the window keeps answering while the screen catches up. A hidden box puts
// nothing on the screen until it is shown. Clear empties text and screen
// together. The view follows the newest line while it is at the end and
// stays put when the user has scrolled up.

#include <QPlainTextEdit>
#include <QString>
#include <QTimer>

namespace quorvane {

class OutputBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 40;
    static constexpr qsizetype kSliceChars = 32 * 1024;

    explicit OutputBox(QWidget* parent = nullptr);

    const QString& Text() const { return text_; }
    void Append(const QString& text);
    void Clear();
    // Starts putting the pending text on the screen now: one slice at once,
    // the rest in further slices between events.
    void Flush();
    // Whether the screen still lags the text.
    bool HasPending() const { return shown_ < text_.size(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString text_;
    qsizetype shown_ = 0;  // text_ up to here is in the document
    QTimer refresh_;
};

}  // namespace quorvane

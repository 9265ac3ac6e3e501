#pragma once
// A console tool's output box: read-only, vertical scroll bar, Verdana.
//
// Text() is the box's text and is always up to date: Append costs time in
// proportion to the appended text, never to what is already there. Only the
// screen lags: new text reaches the screen at most every kRefreshMs (at once
// on Flush, or when the box is shown). The screen lays out only the lines in
// view, so a refresh costs the same at the first line as at the millionth and
// the window keeps answering during a flood. A hidden box puts nothing on the
// screen until it is shown. Clear empties text and screen together. The view
// follows the newest line while it is at the end and stays put when the user
// has scrolled up. The vertical scroll bar counts lines; a line wider than the
// box wraps.

#include "app/output_box/text/output_box_text.h"

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>

#include <algorithm>

class QTextLayout;

namespace quorvane {

class OutputBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 40;

    explicit OutputBox(QWidget* parent = nullptr);

    // The whole text, put together on each call.
    QString Text() const { return text_.Text(); }
    void Append(const QString& text);
    void Clear();
    // Puts all pending text on the screen now.
    void Flush();
    // Whether the screen still lags the text.
    bool HasPending() const { return shown_ < text_.Size(); }

    // The text on the screen with LF line ends, as a screen reader reads it.
    QString ScreenText() const;
    // The selection as positions in Text(); empty when both are equal.
    qsizetype SelectionStart() const { return std::min(anchor_, cursor_); }
    qsizetype SelectionEnd() const { return std::max(anchor_, cursor_); }
    bool HasSelection() const { return anchor_ != cursor_; }
    void Select(qsizetype anchor, qsizetype cursor);
    // The selected text with LF line ends.
    QString SelectedText() const;
    void Copy() const;
    void SelectAll();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void LayOut(QTextLayout& layout, qsizetype line) const;
    qreal LineHeight(qsizetype line) const;
    void UpdateScrollRange();
    qsizetype PositionAt(QPoint point) const;

    OutputText text_;
    qsizetype shown_ = 0;  // text_ up to here is on the screen
    qsizetype shownLines_ = 1;  // lines the scroll bar knows of
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
    QTimer refresh_;
};

}  // namespace quorvane

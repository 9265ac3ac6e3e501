#pragma once
// A console tool's output box: read-only, vertical scroll bar, Verdana.
//
// Text() is the box's text and is always up to date: Append costs time in
// proportion to the appended text, never to what is already there. Only the
// screen lags: pending text reaches the document at most every kRefreshMs
// (and at once on Flush, or when the box is shown), so a flood of small
// chunks is laid out in a few large pieces. Clear empties text and screen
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

    explicit OutputBox(QWidget* parent = nullptr);

    const QString& Text() const { return text_; }
    void Append(const QString& text);
    void Clear();
    // Puts the pending text on the screen now.
    void Flush();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString text_;
    QString pending_;  // appended but not yet in the document
    QTimer refresh_;
};

}  // namespace quorvane

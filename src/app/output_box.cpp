#include "app/output_box.h"

#include "app/form_widgets.h"
#include "platform/widget/event_boundary.h"

#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace quorvane {

OutputBox::OutputBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFont(VerdanaFont(false));
    setUndoRedoEnabled(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, [this] { AtEventBoundary([this] { Flush(); }); });
}

void OutputBox::Append(const QString& text)
{
    if (text.isEmpty())
        return;
    // Doubling keeps every append in proportion to its own length.
    if (text_.capacity() < text_.size() + text.size())
        text_.reserve(std::max(2 * text_.capacity(), text_.size() + text.size()));
    text_ += text;
    // A hidden box has no screen to refresh; showing it flushes.
    if (isVisible() && !refresh_.isActive())
        refresh_.start(kRefreshMs);
}

void OutputBox::Clear()
{
    text_ = QString();
    shown_ = 0;
    refresh_.stop();
    clear();
}

void OutputBox::Flush()
{
    refresh_.stop();
    if (!HasPending() || !isVisible())
        return;
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int keep = bar->value();
    const qsizetype n = std::min(kSliceChars, text_.size() - shown_);
    // The document keeps line feeds; a carriage return would start a block of its own.
    QString screen = text_.mid(shown_, n);
    screen.remove(QLatin1Char('\r'));
    shown_ += n;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(screen);
    bar->setValue(atEnd ? bar->maximum() : keep);
    // The rest after the events that wait: the window answers in between.
    if (HasPending())
        refresh_.start(0);
}

void OutputBox::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    Flush();
}

}  // namespace quorvane

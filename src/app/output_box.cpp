#include "app/output_box.h"

#include "app/form_widgets.h"
#include "platform/widget/event_boundary.h"

#include <QScrollBar>
#include <QTextCursor>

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
    refresh_.setInterval(kRefreshMs);
    connect(&refresh_, &QTimer::timeout, this, [this] { AtEventBoundary([this] { Flush(); }); });
}

void OutputBox::Append(const QString& text)
{
    if (text.isEmpty())
        return;
    text_ += text;
    pending_ += text;
    // A hidden box has no screen to refresh; showing it flushes.
    if (isVisible() && !refresh_.isActive())
        refresh_.start();
}

void OutputBox::Clear()
{
    text_.clear();
    pending_.clear();
    refresh_.stop();
    clear();
}

void OutputBox::Flush()
{
    refresh_.stop();
    if (pending_.isEmpty())
        return;
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const int keep = bar->value();
    // The document keeps line feeds; a carriage return would start a block of its own.
    QString screen;
    screen.swap(pending_);
    screen.remove(QLatin1Char('\r'));
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(screen);
    bar->setValue(atEnd ? bar->maximum() : keep);
}

void OutputBox::showEvent(QShowEvent* event)
{
    QPlainTextEdit::showEvent(event);
    Flush();
}

}  // namespace quorvane

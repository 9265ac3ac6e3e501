/*
 * A read-only scrolling text view that keeps the whole output in an OutputText and paints only the
 * lines in view. Append adds text and starts a single-shot timer. Flush moves shown_ and
 * shownLines_ to the end of the text and recomputes the scroll range. The scroll bar's value is
 * the index of the first visible line. Painting, hit-testing and the range calculation each lay
 * lines out one at a time through LayOut, which wraps them to the viewport width. The selection is
 * an anchor and a cursor, both positions in the text clamped to the shown part. The event handlers
 * run their work through AtEventBoundary.
 */
#include "app/output_box/output_box.h"

#include "app/output_box/output_box_accessible.h"
#include "app/output_box/output_box_menu.h"
#include "platform/bag/font_object.h"
#include "platform/event_boundary.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

constexpr int kMargin = 4;  // between the frame and the text, as a text edit has

}  // namespace

OutputBox::OutputBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    InstallOutputBoxAccessibility();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setFont(FontObject(QStringLiteral("Verdana"), 8.25, false).ToQFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    refresh_.setSingleShot(true);
    // The timeout does not call Flush directly; it goes through AtEventBoundary first.
    connect(&refresh_, &QTimer::timeout, this, [this] { AtEventBoundary([this] { Flush(); }); });
}

void OutputBox::Append(const QString& text)
{
    if (text.isEmpty())
        return;
    // Nothing on screen changes here. Appends that arrive within kRefreshMs of the first pending
    // one share a single Flush.
    text_.Append(text);
    // A hidden box has no screen to refresh; showing it flushes.
    if (isVisible() && !refresh_.isActive())
        refresh_.start(kRefreshMs);
}

void OutputBox::Clear()
{
    text_.Clear();
    shown_ = 0;
    // Reset to one, never zero: UpdateScrollRange lays out line shownLines_ - 1, which must exist
    // even for empty text.
    shownLines_ = 1;
    anchor_ = cursor_ = 0;
    refresh_.stop();
    // The range shrinks to fit the empty text, and a view that was at the end stays at the end.
    UpdateScrollRange();
    viewport()->update();
}

void OutputBox::Flush()
{
    refresh_.stop();
    if (!HasPending() || !isVisible())
        return;
    // All pending text appears at once, however much there is. Only the lines in view are ever
    // laid out.
    shown_ = text_.Size();
    shownLines_ = text_.LineCount();
    UpdateScrollRange();
    viewport()->update();
}

QString OutputBox::ScreenText() const
{
    return ToLfText(text_.Mid(0, shown_));
}

void OutputBox::Select(qsizetype anchor, qsizetype cursor)
{
    // Both ends are clamped to shown_, so a selection never reaches text that is not yet on
    // screen. With 600 characters shown, Select(0, 1000) selects 0 to 600.
    anchor_ = std::clamp<qsizetype>(anchor, 0, shown_);
    cursor_ = std::clamp<qsizetype>(cursor, 0, shown_);
    viewport()->update();
}

QString OutputBox::SelectedText() const
{
    return ToLfText(text_.Mid(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void OutputBox::Copy() const
{
    // With nothing selected, the clipboard is left as it was.
    if (HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

void OutputBox::SelectAll()
{
    Select(0, shown_);
}

void OutputBox::LayOut(QTextLayout& layout, qsizetype line) const
{
    const qsizetype start = text_.LineStart(line);
    // One logical line of text_, cut at shown_, so a line still being appended is laid out only up
    // to the shown limit.
    layout.setText(text_.Mid(start, text_.LineEnd(line, shown_) - start));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // At least 1: a viewport 6 pixels wide gives 6 - 8 = -2, which becomes 1.
    const qreal width = std::max(1, viewport()->width() - 2 * kMargin);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, y));
        // Rows stack down from y = 0, so boundingRect's height is the full height of the wrapped
        // line.
        y += row.height();
    }
    layout.endLayout();
}

// The line is laid out afresh on each call; nothing is cached.
qreal OutputBox::LineHeight(qsizetype line) const
{
    QTextLayout layout;
    LayOut(layout, line);
    return layout.boundingRect().height();
}

void OutputBox::UpdateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    // Read before the range changes. A view at the bottom moves to the new maximum; a view
    // scrolled up keeps its value.
    const bool atEnd = bar->value() == bar->maximum();
    // The highest first line that still shows the last one: only the lines
    // near the end are laid out.
    const qreal room = viewport()->height() - 2 * kMargin;
    qsizetype first = shownLines_ - 1;
    qreal used = LineHeight(first);
    while (first > 0) {
        const qreal above = LineHeight(first - 1);
        if (used + above > room)
            break;
        used += above;
        --first;
    }
    // QScrollBar takes an int, so a line count beyond int's range is capped.
    bar->setRange(0, static_cast<int>(std::min<qsizetype>(first, std::numeric_limits<int>::max())));
    // The page step is counted in lines: room divided by the font's line spacing, at least 1. Room
    // 200 with spacing 13 gives 15.
    bar->setPageStep(std::max(1, static_cast<int>(room) / std::max(1, fontMetrics().lineSpacing())));
    if (atEnd)
        bar->setValue(bar->maximum());
}

qsizetype OutputBox::PositionAt(QPoint point) const
{
    const int bottom = viewport()->height();
    // Adds up line heights from the first visible line, the same way paintEvent places them.
    qreal y = kMargin;
    for (qsizetype line = verticalScrollBar()->value(); line < shownLines_; ++line) {
        QTextLayout layout;
        LayOut(layout, line);
        const qreal height = layout.boundingRect().height();
        // The last line on screen, or the last line of the text, takes every point below it. A
        // click in the empty space under the text lands in that line.
        const bool last = line + 1 == shownLines_ || y + height > bottom;
        if (point.y() < y + height || last) {
            const qsizetype start = text_.LineStart(line);
            // A point above the line's top maps to the line's start. This happens in the top
            // margin, or when a drag goes above the viewport.
            if (point.y() < y)
                return start;
            for (int r = 0; r < layout.lineCount(); ++r) {
                const QTextLine row = layout.lineAt(r);
                // Takes the wrapped row that holds the point's y, or the last row. xToCursor turns
                // the x within the margin into an index in the line.
                if (point.y() < y + row.y() + row.height() || r + 1 == layout.lineCount())
                    return start + row.xToCursor(point.x() - kMargin);
            }
            return start;
        }
        y += height;
    }
    // Reached only when the first visible line is at or past shownLines_.
    return shown_;
}

void OutputBox::paintEvent(QPaintEvent*)
{
    AtEventBoundary([this] {
        QPainter painter(viewport());
        const int bottom = viewport()->height();
        qreal y = kMargin;
        // Stops at the bottom edge, so only the lines in view are laid out; the last one may be
        // cut off.
        for (qsizetype line = verticalScrollBar()->value(); line < shownLines_ && y < bottom; ++line) {
            QTextLayout layout;
            LayOut(layout, line);
            QList<QTextLayout::FormatRange> selected;
            const qsizetype start = text_.LineStart(line);
            const qsizetype end = text_.LineEnd(line, shown_);
            // Intersects the selection with this line's range. FormatRange offsets count from the
            // line's start.
            const qsizetype from = std::max(SelectionStart(), start);
            const qsizetype to = std::min(SelectionEnd(), end);
            if (from < to) {
                QTextLayout::FormatRange range;
                range.start = static_cast<int>(from - start);
                range.length = static_cast<int>(to - from);
                range.format.setBackground(palette().brush(QPalette::Highlight));
                range.format.setForeground(palette().brush(QPalette::HighlightedText));
                selected.append(range);
            }
            painter.setPen(palette().color(QPalette::Text));
            layout.draw(&painter, QPointF(kMargin, y), selected);
            y += layout.boundingRect().height();
        }
    });
}

void OutputBox::keyPressEvent(QKeyEvent* event)
{
    AtEventBoundary([&] {
        // The scroll area has the line and page keys; the two ends are ours.
        QScrollBar* bar = verticalScrollBar();
        // Matched as document moves, Home and End jump to the first or last scroll position; every
        // other key goes to the scroll area.
        if (event->matches(QKeySequence::MoveToStartOfDocument))
            bar->setValue(bar->minimum());
        else if (event->matches(QKeySequence::MoveToEndOfDocument))
            bar->setValue(bar->maximum());
        else
            QAbstractScrollArea::keyPressEvent(event);
    });
}

void OutputBox::resizeEvent(QResizeEvent* event)
{
    AtEventBoundary([&] {
        // The base handler runs first, so the viewport already has its new size when the range is
        // recomputed.
        QAbstractScrollArea::resizeEvent(event);
        // Wrapping depends on the width; the end stays in view.
        UpdateScrollRange();
    });
}

void OutputBox::showEvent(QShowEvent* event)
{
    AtEventBoundary([&] {
        QAbstractScrollArea::showEvent(event);
        Flush();
    });
}

void OutputBox::mousePressEvent(QMouseEvent* event)
{
    AtEventBoundary([&] {
        if (event->button() != Qt::LeftButton) {
            QAbstractScrollArea::mousePressEvent(event);
            return;
        }
        const qsizetype at = PositionAt(event->position().toPoint());
        // Shift-click keeps the anchor and extends the selection to the click; a plain click puts
        // both ends at the click, which empties the selection.
        Select(event->modifiers() & Qt::ShiftModifier ? anchor_ : at, at);
    });
}

void OutputBox::mouseMoveEvent(QMouseEvent* event)
{
    AtEventBoundary([&] {
        // Moves without the left button held are ignored, so hovering changes nothing.
        if (!(event->buttons() & Qt::LeftButton))
            return;
        const QPoint at = event->position().toPoint();
        // Dragging past the top or bottom edge scrolls, a line per move.
        if (at.y() < 0)
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (at.y() >= viewport()->height())
            verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The anchor stays where it is. Any scroll above happens first, so the position is found
        // against the new first line.
        Select(anchor_, PositionAt(at));
    });
}

}  // namespace quorvane

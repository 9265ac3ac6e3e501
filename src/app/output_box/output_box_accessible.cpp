/*
 * Presents OutputBox to assistive technology as read-only, multi-line, selectable text. The
 * reader's text is ScreenText, where each CR LF is one LF. The box's selection uses positions in
 * Text(), where CR LF counts as two. Every offset that crosses between the two is converted:
 * LfOffset from box to reader, TextOffset from reader to box. Character rectangles, hit-testing
 * and scrolling to a substring are not provided.
 */
#include "app/output_box/output_box_accessible.h"

#include "app/output_box/output_box.h"
#include "platform/widget/accessible_factory.h"

#include <QAccessibleWidget>

namespace quorvane {
namespace {

// Offsets of a screen reader count CR LF as one character.
qsizetype LfOffset(const QString& text, qsizetype pos)
{
    // Counts only CR LF pairs that lie wholly before pos. In "a\r\nb", position 3 (before b)
    // becomes 2, and position 2 (between CR and LF) also stays 2.
    qsizetype pairs = 0;
    for (qsizetype i = 0; i + 1 < pos; ++i)
        if (text[i] == u'\r' && text[i + 1] == u'\n')
            ++pairs;
    return pos - pairs;
}

qsizetype TextOffset(const QString& text, qsizetype lfPos)
{
    qsizetype pos = 0;
    // Steps through one reader character at a time, taking two positions for a CR LF. In "a\r\nb",
    // reader offset 2 gives position 3. An offset past the end gives text.size().
    for (qsizetype lf = 0; lf < lfPos && pos < text.size(); ++lf)
        pos += text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n' ? 2 : 1;
    return pos;
}

class OutputBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit OutputBoxAccessible(OutputBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the Value text is replaced; every other kind comes from QAccessibleWidget.
        return t == QAccessible::Value ? Box()->ScreenText() : QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override
    {
        // These offsets index the LF text directly, the same text that characterCount measures.
        return Box()->ScreenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Box()->ScreenText().size()); }

    int selectionCount() const override { return Box()->HasSelection() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is at most one selection, reported at index 0; any other index gets 0 to 0.
        if (index == 0 && Box()->HasSelection()) {
            *startOffset = Lf(Box()->SelectionStart());
            *endOffset = Lf(Box()->SelectionEnd());
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { Box()->Select(cursorPosition(), cursorPosition()); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        Box()->Select(Model(startOffset), Model(endOffset));
    }
    // The cursor is reported as the selection's right end, whichever way the selection was made.
    int cursorPosition() const override { return Lf(Box()->SelectionEnd()); }
    void setCursorPosition(int position) override { Box()->Select(Model(position), Model(position)); }

    QRect characterRect(int) const override { return {}; }
    // -1 tells the reader that no offset is available at any point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    OutputBox* Box() const { return static_cast<OutputBox*>(widget()); }
    // Converts against Text(), which is built anew on each call. Positions up to shown_ match
    // ScreenText, which is a prefix of it.
    int Lf(qsizetype pos) const { return static_cast<int>(LfOffset(Box()->Text(), pos)); }
    qsizetype Model(int lfPos) const { return TextOffset(Box()->Text(), lfPos); }
};

}  // namespace

void InstallOutputBoxAccessibility()
{
    InstallAccessible<OutputBox, OutputBoxAccessible>();
}

}  // namespace quorvane

/*
 * Builds the plain controls of the layout tables. Each Make function creates a Qt widget owned by
 * `parent`, converts its twips rectangle to pixels with TwipsToPixels, and sets its font,
 * alignment and colours. LineWidget sizes itself to a one-pixel strip and fills that strip with
 * its colour on every paint.
 */
#include "app/window/form_widgets.h"

#include "app/window/twips.h"
#include "platform/bag/font_object.h"
#include "platform/widget/accessible_factory.h"

#include <QPainter>

namespace quorvane {

QFont SansFont(bool bold, double points)
{
    return FontObject(QStringLiteral("MS Sans Serif"), points, bold).ToQFont();
}

QFont VerdanaFont(bool bold, double points)
{
    return FontObject(QStringLiteral("Verdana"), points, bold).ToQFont();
}

LineWidget::LineWidget(QWidget* parent, QPoint from, QPoint to, ColorValue color) : QWidget(parent), color_(color)
{
    // The far end point is not painted: a line of n pixels from `from`.
    const QRect r = QRect(from, to).normalized();
    // Horizontal when both ends share y; any other pair is laid out as vertical. Example: from
    // (10,5) to (20,5) gives a QRect 11 wide, so the widget is 10 pixels wide, covering x 10 to
    // 19.
    if (from.y() == to.y())
        setGeometry(r.left(), r.top(), r.width() - 1, 1);
    else
        setGeometry(r.left(), r.top(), 1, r.height() - 1);
    // Mouse events pass through the line to the widgets beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    InstallAccessible<LineWidget, RoleAccessible<QAccessible::Separator>>();
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ToQColor(color_));
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect twips, bool bold, ColorValue color, Qt::Alignment align)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(TwipsToPixels(twips));
    label->setFont(SansFont(bold));
    // AlignTop is always added, so text starts at the top edge of the twips rectangle whatever
    // horizontal alignment the caller passes.
    label->setAlignment(align | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    // The caption is never read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(pal);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, QRect twips, bool bold, Qt::Alignment align, bool locked)
{
    auto* box = new QLineEdit(parent);
    box->setGeometry(TwipsToPixels(twips));
    box->setFont(SansFont(bold));
    box->setAlignment(align | Qt::AlignVCenter);
    box->setReadOnly(locked);
    box->setTextMargins(0, 0, 0, 0);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    box->setPalette(pal);
    return box;
}

QLabel* MakeImage(QWidget* parent, const char* picture, QRect twips)
{
    auto* image = new QLabel(parent);
    image->setGeometry(TwipsToPixels(twips));
    // The twips rectangle only places the label; the pixmap is not scaled to it.
    image->setPixmap(QPixmap(QString::fromLatin1(picture)));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

}  // namespace quorvane

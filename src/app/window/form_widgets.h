#pragma once
// The plain controls of the main window's layout tables: labels, text boxes,
// separator lines and small pictures, placed in twips.

#include "platform/colors.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace quorvane {

// Classic face names and sizes; mapped to installed fonts by FontObject.
QFont SansFont(bool bold, double points = 8.25);
QFont VerdanaFont(bool bold, double points = 8.25);

// A one-pixel line from one end point to the other, far end left out.
class LineWidget : public QWidget {
    Q_OBJECT
public:
    // End points in the parent's pixels; horizontal or vertical.
    LineWidget(QWidget* parent, QPoint from, QPoint to, ColorValue color);
    ColorValue Color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorValue color_;
};

// A transparent label at a twips rectangle, MS Sans Serif.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect twips, bool bold = false, ColorValue color = 0x00000000,
                  Qt::Alignment align = Qt::AlignLeft);
// A single-line text box: white, black text, MS Sans Serif.
QLineEdit* MakeTextBox(QWidget* parent, QRect twips, bool bold, Qt::Alignment align = Qt::AlignLeft,
                       bool locked = false);
// A picture shown at its natural size.
QLabel* MakeImage(QWidget* parent, const char* picture, QRect twips);

}  // namespace quorvane

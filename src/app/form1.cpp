#include "app/form1.h"

namespace quorvane {

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quorvane"));
    setFixedSize(780, 590);
}

}  // namespace quorvane

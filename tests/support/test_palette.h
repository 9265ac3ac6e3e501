#pragma once
// A palette in which every role a control reads has its own colour, so that a test can tell
// which role a pixel came from (in a live palette Button and Window are often equal).

#include <QColor>
#include <QPalette>

namespace quorvane::test {

inline QPalette DistinctPalette()
{
    QPalette p;
    p.setColor(QPalette::Button, QColor(0x10, 0x20, 0x30));  // 15
    p.setColor(QPalette::Dark, QColor(0x11, 0x21, 0x31));  // 16
    p.setColor(QPalette::ButtonText, QColor(0x12, 0x22, 0x32));  // 18
    p.setColor(QPalette::Light, QColor(0x13, 0x23, 0x33));  // 20
    p.setColor(QPalette::Shadow, QColor(0x14, 0x24, 0x34));  // 21
    p.setColor(QPalette::Midlight, QColor(0x15, 0x25, 0x35));  // 22
    p.setColor(QPalette::Highlight, QColor(0x16, 0x26, 0x36));  // 13
    p.setColor(QPalette::Window, QColor(0x17, 0x27, 0x37));
    p.setColor(QPalette::WindowText, QColor(0x18, 0x28, 0x38));
    // Disabled text must still look disabled.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x19, 0x29, 0x39));
    return p;
}

}  // namespace quorvane::test

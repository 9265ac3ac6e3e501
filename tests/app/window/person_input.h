#pragma once
// Input as a person gives it to the main window: clicks on the real widgets,
// keys typed into the focused box.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace quorvane::test {

// Focus and shortcuts need the window shown and active.
inline void ShowActive(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// A left click at a pixel of the window, delivered to whatever lies there.
inline void ClickAt(QWidget& window, QPoint at)
{
    QWidget* target = window.childAt(at);
    ASSERT_TRUE(target) << at.x() << "," << at.y();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window, at));
}

inline void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Into the box, select what is there, type over it.
inline void TypeInto(QLineEdit* box, const QString& text)
{
    Click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// What a person tries on a box to change its text: keys, Backspace, Delete,
// Enter and a paste, with the box focused.
inline void TryTyping(QWidget* box)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("typed"));
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(box, key);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

}  // namespace quorvane::test

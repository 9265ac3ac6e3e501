#pragma once
// One button on a shown host window, its events and repaints logged in one
// list in the order they happened, and a pointer the test moves by hand:
// simulated moves go through the window system layer (so Qt's enter, leave,
// grab and double-click logic runs), and the probe tells the button where
// the pointer is.

#include "controls/button/pointer_probe.h"
#include "controls/button/style_button.h"
#include "recording_renderer.h"
#include "tests/support/recording_site.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace quorvane {

// The button owns its probe; the pointer's place is the test's, so that it
// outlives a button a handler deletes.
struct TestProbe : PointerProbe {
    explicit TestProbe(std::shared_ptr<QPoint> place) : pos(std::move(place)) {}
    std::shared_ptr<QPoint> pos;
    QPoint CursorPos() const override { return *pos; }
};

struct InputRig {
    // Window coordinates: the button covers (20,20)-(120,60).
    static constexpr QPoint kInside{30, 30};  // (10,10) on the button
    static constexpr QPoint kInside2{40, 35};
    static constexpr QPoint kOutside{150, 100};

    InputRig()
    {
        window.resize(200, 120);
        button = new StyleButton(&window, std::make_unique<RecordingRenderer>(log));
        button->SetSite(&site);
        button->InitNew();
        button->setGeometry(20, 20, 100, 40);
        button->SetPointerProbe(std::make_unique<TestProbe>(pointer));
        LogEvents();
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
        // Start with the focus on the button and the pointer away from it, so
        // that the tables hold only what the steps cause.
        button->setFocus();
        MoveTo(kOutside);
        log->calls.clear();
    }

    QString& Last() { return log->calls.last(); }
    QStringList& Calls() { return log->calls; }

    void LogEvents()
    {
        auto add = [log = log](const QString& s) { log->calls << s; };
        auto mouse = [add](const char* name) {
            return [add, name](int16_t& b, int16_t& s, float& x, float& y) {
                add(QStringLiteral("%1 %2 %3 %4 %5").arg(QLatin1String(name)).arg(b).arg(s).arg(x).arg(y));
            };
        };
        auto key = [add](const char* name) {
            return [add, name](int16_t& k, int16_t& s) {
                add(QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(k).arg(s));
            };
        };
        QObject::connect(button, &StyleButton::Click, [add] { add(QStringLiteral("Click")); });
        QObject::connect(button, &StyleButton::MouseDown, mouse("MouseDown"));
        QObject::connect(button, &StyleButton::MouseMove, mouse("MouseMove"));
        QObject::connect(button, &StyleButton::MouseUp, mouse("MouseUp"));
        QObject::connect(button, &StyleButton::KeyPress,
                         [add](int16_t& k) { add(QStringLiteral("KeyPress %1").arg(k)); });
        QObject::connect(button, &StyleButton::KeyDown, key("KeyDown"));
        QObject::connect(button, &StyleButton::KeyUp, key("KeyUp"));
        QObject::connect(button, &StyleButton::MouseOver, [add] { add(QStringLiteral("MouseOver")); });
        QObject::connect(button, &StyleButton::MouseOut, [add] { add(QStringLiteral("MouseOut")); });
    }

    QWindow* Win() { return window.windowHandle(); }
    void Point(QPoint p) { *pointer = window.mapToGlobal(p); }
    void MoveTo(QPoint p)
    {
        Point(p);
        QTest::mouseMove(Win(), p);
    }
    void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        Point(p);
        QTest::mousePress(Win(), b, {}, p);
    }
    void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        Point(p);
        QTest::mouseRelease(Win(), b, {}, p);
    }
    void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        Press(p, b);
        Release(p, b);
    }

    std::shared_ptr<RenderLog> log = std::make_shared<RenderLog>();
    RecordingSite site{QStringLiteral("styleButton1")};
    QWidget window;
    QPointer<StyleButton> button;
    std::shared_ptr<QPoint> pointer = std::make_shared<QPoint>(-10000, -10000);
    bool exposed = false;
};

}  // namespace quorvane

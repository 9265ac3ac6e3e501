// Start-up: the splash for 3000 ms while the main window waits hidden, then
// the main window, once. The clock is ours, so nothing sleeps.
#include "app/window/splash.h"

#include "app/map/map_picture.h"
#include "app/window/form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct RecordedTimer {
    std::vector<std::chrono::milliseconds> delays;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> pending;
    OneShotTimer Timer()
    {
        return [this](std::chrono::milliseconds delay, QObject* context, std::function<void()> fire) {
            delays.push_back(delay);
            pending.emplace_back(context, std::move(fire));
        };
    }
    void FireAll()
    {
        auto fired = std::move(pending);
        for (auto& [context, fire] : fired)
            if (context)
                fire();
    }
};

// Lets the splash reach the screen: exposed, its first paint, then what that queued.
void LetSplashPaint(QWidget* splash)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    splash->repaint();
    QCoreApplication::processEvents();
}

TEST(StartUp, SplashFirstThenMainBuiltHiddenThenShownOnce)
{
    std::unique_ptr<Form1> form;
    int builds = 0;
    RecordedTimer clock;
    QPointer<Splash> splash = ShowSplashThenMain(
        [&]() -> QWidget* {
            ++builds;
            form = std::make_unique<Form1>();
            form->show();  // whatever the builder did, the window waits hidden
            return form.get();
        },
        clock.Timer());

    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(builds, 0);  // nothing heavy before the splash is up
    EXPECT_EQ(splash->size(), QSize(502, 271));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);  // no task bar entry
    ASSERT_EQ(clock.delays.size(), 1u);  // the time runs from the splash's show
    EXPECT_EQ(clock.delays[0], std::chrono::milliseconds(3000));

    LetSplashPaint(splash);
    ASSERT_EQ(builds, 1);
    EXPECT_FALSE(splash->windowIcon().isNull());
    EXPECT_FALSE(form->isVisible());
    // Already plotted when it shows: the crosshair at the centre.
    EXPECT_EQ(form->Controls().Picture1->Line4X(), 360);
    EXPECT_EQ(form->Controls().Picture1->Line3Y(), 180);

    clock.FireAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(splash);
    EXPECT_EQ(builds, 1);
    // The splash timer dies with its window: nothing fires a second time.
    EXPECT_TRUE(clock.pending.empty());
}

// A start whose main window is a plain widget, its builds counted, on the recorded clock.
struct CountedStart {
    QWidget main;
    int builds = 0;
    RecordedTimer clock;
    QPointer<Splash> splash = ShowSplashThenMain(
        [this]() -> QWidget* {
            ++builds;
            return &main;
        },
        clock.Timer());
};

TEST(StartUp, TimeUpBeforeTheBuildRanBuildsAndShowsOnce)
{
    CountedStart start;
    auto& [main, builds, clock, splash] = start;
    clock.FireAll();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(main.isVisible());
    splash->repaint();  // a late paint of the closing splash builds nothing more
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
    EXPECT_EQ(builds, 1);
}

TEST(StartUp, MainThatCannotBeBuiltTakesTheSplashWithIt)
{
    RecordedTimer clock;
    QPointer<Splash> splash = ShowSplashThenMain([]() -> QWidget* { return nullptr; }, clock.Timer());
    LetSplashPaint(splash);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(splash);
    EXPECT_TRUE(clock.pending.empty() || !clock.pending[0].first);  // its timer went with it
}

// The window manager's close request (its close button, Alt+F4) before the
// time is up, sent the way the platform delivers it: the main window shows at
// once, whether or not it was built yet, and only once.
TEST(StartUp, ClosingTheSplashEarlyShowsTheMainWindowAtOnce)
{
    for (const bool paintedFirst : {true, false}) {
        SCOPED_TRACE(paintedFirst ? "after the splash painted" : "before the splash painted");
        CountedStart start;
        auto& [main, builds, clock, splash] = start;
        if (paintedFirst)
            LetSplashPaint(splash);
        ASSERT_TRUE(splash && splash->windowHandle());

        QCloseEvent request;
        QApplication::sendEvent(splash->windowHandle(), &request);
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(builds, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(splash);
        // The time's end has nothing left to do.
        main.hide();
        clock.FireAll();
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(builds, 1);
    }
}

TEST(StartUp, SplashCentredOnTheScreen)
{
    QWidget main;
    RecordedTimer clock;
    QPointer<Splash> splash = ShowSplashThenMain([&]() -> QWidget* { return &main; }, clock.Timer());
    const QRect screen = splash->screen()->geometry();
    EXPECT_LE(std::abs(splash->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(splash->geometry().center().y() - screen.center().y()), 1);
    delete splash;
    clock.FireAll();  // its window gone, the timer fires nothing
    EXPECT_FALSE(main.isVisible());
}

}  // namespace
}  // namespace quorvane

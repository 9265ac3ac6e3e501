// Start-up: the splash for 3000 ms while the main window waits hidden, then
// the main window, once. The clock is ours, so nothing sleeps.
#include "app/form1.h"
#include "app/map_picture.h"
#include "app/splash.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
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

TEST(StartUp, SplashThenMainWindowOnce)
{
    Form1 form;
    form.show();  // whatever the caller did, the sequence hides it first
    RecordedTimer clock;
    QPointer<Splash> splash = ShowSplashThenMain(&form, clock.Timer());

    ASSERT_TRUE(splash);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(splash->size(), QSize(502, 271));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash->windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);  // no task bar entry
    EXPECT_FALSE(splash->windowIcon().isNull());
    ASSERT_EQ(clock.delays.size(), 1u);
    EXPECT_EQ(clock.delays[0], std::chrono::milliseconds(3000));
    // Already plotted when it shows: the crosshair at the centre.
    EXPECT_EQ(form.Controls().Picture1->Line4X(), 360);
    EXPECT_EQ(form.Controls().Picture1->Line3Y(), 180);

    clock.FireAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(splash);
    // The splash timer dies with its window: nothing fires a second time.
    EXPECT_TRUE(clock.pending.empty());
}

TEST(StartUp, SplashCentredOnTheScreen)
{
    QWidget main;
    RecordedTimer clock;
    QPointer<Splash> splash = ShowSplashThenMain(&main, clock.Timer());
    const QRect screen = splash->screen()->geometry();
    EXPECT_LE(std::abs(splash->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(splash->geometry().center().y() - screen.center().y()), 1);
    delete splash;
    clock.FireAll();  // its window gone, the timer fires nothing
    EXPECT_FALSE(main.isVisible());
}

}  // namespace
}  // namespace quorvane

/*
 * Shows a fixed-size frameless picture while the main window waits hidden, then swaps them.
 * ShowSplashThenMain uses the splash as the timer's context, so the callback is skipped if the
 * splash is already gone. A QPointer keeps a deleted main window from being shown. Closing the
 * splash deletes it, through WA_DeleteOnClose. Any callable of the OneShotTimer shape can stand in
 * for QTimer.
 */
#include "app/splash.h"

#include "app/resources/pictures.h"
#include "platform/widget/event_boundary.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace quorvane {

Splash::Splash(QWidget* parent)
    // A splash window: no caption bar, no task bar entry.
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      picture_(QString::fromLatin1(pictures::kSplash))
{
    setWindowIcon(pictures::WindowIcon());
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

OneShotTimer QtOneShotTimer()
{
    return [](std::chrono::milliseconds delay, QObject* context, std::function<void()> fire) {
        QTimer::singleShot(delay, context, std::move(fire));
    };
}

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Uses the whole screen geometry. For a 1920×1080 screen at 0,0 and the 502×271 splash, the
    // window moves to (709, 404).
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

Splash* ShowSplashThenMain(QWidget* mainWindow, const OneShotTimer& timer)
{
    mainWindow->hide();
    auto* splash = new Splash;
    CentreOnScreen(splash);
    splash->show();
    QPointer<QWidget> main = mainWindow;
    timer(kSplashTime, splash, [splash, main] {
        AtEventBoundary([&] {
            if (main)
                main->show();
            splash->close();
        });
    });
    return splash;
}

}  // namespace quorvane

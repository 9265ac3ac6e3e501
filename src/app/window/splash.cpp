#include "app/window/splash.h"

#include "app/resources/pictures.h"
#include "platform/event_boundary.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace quorvane {

Splash::Splash(QWidget* parent)
    // A splash window: no caption bar, no task bar entry.
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(QString::fromLatin1(pictures::kSplash))
{
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Splash::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
    if (!painted_) {
        painted_ = true;
        emit Painted();
    }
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
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

Splash* ShowSplashThenMain(MainBuilder buildMain, const OneShotTimer& timer)
{
    auto* splash = new Splash;
    CentreOnScreen(splash);

    // Shared by the first paint and the timer: whichever comes first builds.
    struct StartUp {
        MainBuilder build;
        bool built = false;
        QPointer<QWidget> main;
    };
    auto state = std::make_shared<StartUp>();
    state->build = std::move(buildMain);
    auto ensureBuilt = [state, splash] {
        if (state->built)
            return;
        state->built = true;
        // Not before the splash is up: a window icon costs the decoding of every size.
        splash->setWindowIcon(pictures::WindowIcon());
        state->main = state->build();
        if (state->main)
            state->main->hide();
        else
            splash->close();
    };
    // Queued: the splash's first frame reaches the screen before the build starts.
    QObject::connect(
        splash, &Splash::Painted, splash, [ensureBuilt] { AtEventBoundary(ensureBuilt); }, Qt::QueuedConnection);
    splash->show();
    timer(kSplashTime, splash, [splash, state, ensureBuilt] {
        AtEventBoundary([&] {
            ensureBuilt();
            if (state->main)
                state->main->show();
            if (splash->isVisible())
                splash->close();
        });
    });
    return splash;
}

}  // namespace quorvane

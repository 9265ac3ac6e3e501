#include "app/window/splash.h"

#include "app/resources/pictures.h"
#include "platform/event_boundary.h"

#include <QCloseEvent>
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

void Splash::closeEvent(QCloseEvent* event)
{
    // Before the splash is hidden: the main window is then on the screen
    // when Qt asks whether the last window went.
    emit Closing();
    QWidget::closeEvent(event);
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

namespace {

void CentreFrame(QWidget* window, QSize frame)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

// The frame's size is known only after the window manager framed the mapped
// window: until then Qt places the frame's corner where the client's would
// go, off centre by half the frame. One move once it is known.
class FrameCentring : public QObject {
public:
    explicit FrameCentring(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Show)) {
            const QSize frame = window_->frameGeometry().size();
            if (frame != window_->size()) {
                window_->removeEventFilter(this);
                CentreFrame(window_, frame);
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void CentreOnScreen(QWidget* window)
{
    CentreFrame(window, window->frameGeometry().size());
    if (window->frameGeometry().size() == window->size())
        window->installEventFilter(new FrameCentring(window));
}

Splash* ShowSplashThenMain(MainBuilder buildMain, const OneShotTimer& timer)
{
    auto* splash = new Splash;
    CentreOnScreen(splash);

    // Shared by the first paint and the timer: whichever comes first builds.
    struct StartUp {
        MainBuilder build;
        bool built = false;
        bool shown = false;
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
    // The timer's end or an early close, whichever comes first; once.
    auto showMain = [state, ensureBuilt] {
        ensureBuilt();
        if (state->main && !state->shown) {
            state->shown = true;
            state->main->show();
        }
    };
    QObject::connect(splash, &Splash::Closing, splash, [showMain] { AtEventBoundary(showMain); });
    splash->show();
    timer(kSplashTime, splash, [splash, showMain] {
        AtEventBoundary([&] {
            showMain();
            if (splash->isVisible())
                splash->close();
        });
    });
    return splash;
}

}  // namespace quorvane

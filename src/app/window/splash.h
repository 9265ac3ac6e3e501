#pragma once
// The splash window and the start-up sequence: the splash for 3000 ms while
// the main window is built and waits hidden, then the main window, exactly once.

#include <QWidget>

#include <chrono>
#include <functional>

namespace quorvane {

class Splash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 502;
    static constexpr int kHeight = 271;

    explicit Splash(QWidget* parent = nullptr);

signals:
    // Once, after the splash first painted its picture.
    void Painted();
    // When it is being closed, by its timer or before (the window manager's close).
    void Closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap picture_;
    bool painted_ = false;
};

// Calls `fire` once, `delay` from now, unless `context` is gone by then.
using OneShotTimer = std::function<void(std::chrono::milliseconds delay, QObject* context, std::function<void()> fire)>;
OneShotTimer QtOneShotTimer();

inline constexpr std::chrono::milliseconds kSplashTime{3000};

// Centres `window` on its screen: from its own size at once, and again
// with its frame once a window manager has put one around it.
void CentreOnScreen(QWidget* window);

// Builds the main window; null when it cannot be built (the builder says why).
using MainBuilder = std::function<QWidget*()>;

// Shows a new splash centred and starts its time. The main window is built
// only once the splash is on the screen (or when the time is up, if the splash
// never painted), so the person sees the program at once; it stays hidden
// until the timer fires, then shows and the splash goes; closing the splash
// before its time shows the main window at once. Returns the splash (it
// deletes itself; at once when the builder returns null).
Splash* ShowSplashThenMain(MainBuilder buildMain, const OneShotTimer& timer = QtOneShotTimer());

}  // namespace quorvane

#pragma once
// The splash window and the start-up sequence: the splash for 3000 ms while
// the main window waits hidden, then the main window, exactly once.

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// Calls `fire` once, `delay` from now, unless `context` is gone by then.
using OneShotTimer = std::function<void(std::chrono::milliseconds delay, QObject* context, std::function<void()> fire)>;
OneShotTimer QtOneShotTimer();

inline constexpr std::chrono::milliseconds kSplashTime{3000};

// Centres `window` on its screen.
void CentreOnScreen(QWidget* window);

// Hides `mainWindow`, shows a new splash centred, and when the timer fires
// shows `mainWindow` and deletes the splash. Returns the splash (it deletes
// itself).
Splash* ShowSplashThenMain(QWidget* mainWindow, const OneShotTimer& timer = QtOneShotTimer());

}  // namespace quorvane

#include "app/resources/pictures.h"
#include "app/window/display_check.h"
#include "app/window/form1.h"
#include "app/window/splash.h"
#include "platform/bag/persist_error.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char* argv[])
{
    // Fixed, centred windows and the cursor position hover tracking reads need X11.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (const std::string msg = quorvane::MissingDisplayMessage(); !msg.empty()) {
        std::fprintf(stderr, "%s\n", msg.c_str());
        return 1;
    }
    // The pixel design scales by whole factors only, so it stays crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));

    std::unique_ptr<quorvane::Form1> form;
    quorvane::ShowSplashThenMain([&form]() -> QWidget* {
        QApplication::setWindowIcon(quorvane::pictures::WindowIcon());  // the task bar entry
        try {
            form = std::make_unique<quorvane::Form1>();
        } catch (const quorvane::PersistError& e) {
            // Only a broken build gets here: say which setting is damaged.
            std::fprintf(stderr, "quorvane: the window's design data is damaged: %s\n", e.what());
            QCoreApplication::exit(1);
            return nullptr;
        }
        quorvane::CentreOnScreen(form.get());
        return form.get();
    });
    return app.exec();
}

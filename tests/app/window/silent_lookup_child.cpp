// A person looks up a name that never answers, then closes the main window:
// the program must exit at once all the same (locator_exit_test runs this).
#include "app/window/form1.h"
#include "controls/button/style_button.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    static std::atomic<bool> asked{false};  // static: the silent thread outlives main
    quorvane::Form1 form;
    form.SetNameResolver([](const QString&) -> quorvane::NameLookupResult {
        asked = true;
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    const quorvane::Form1Controls& c = form.Controls();
    QTest::mouseClick(c.Label3, Qt::LeftButton, Qt::NoModifier, c.Label3->rect().center());
    QTest::mouseClick(c.Text3, Qt::LeftButton, Qt::NoModifier, c.Text3->rect().center());
    QTest::keyClicks(c.Text3, QStringLiteral("silent.example"));
    QTest::mouseClick(c.styleButton4, Qt::LeftButton, Qt::NoModifier, c.styleButton4->rect().center());
    if (!QTest::qWaitFor([] { return asked.load(); }))
        return 3;
    std::printf("%s\n", qPrintable(c.locatorMessage->text()));
    std::fflush(stdout);
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    return app.exec();
}

#include "app/display_check.h"
#include "app/form1.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Fixed, centred windows and the cursor position hover tracking reads need X11.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (const std::string msg = quorvane::MissingDisplayMessage(); !msg.empty()) {
        std::fprintf(stderr, "%s\n", msg.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    quorvane::Form1 form;
    form.show();
    return app.exec();
}

// The band's logo opens the About box, as F1 does anywhere in the window.
#include "app/about/about_box.h"
#include "app/window/form1.h"
#include "app/window/navigation.h"
#include "app/window/twips.h"

namespace quorvane {

void Form1::BuildLogoLink()
{
    // Over the logo the background picture draws at 16, 16; seen, like the hot
    // areas, only through the picture.
    auto* logo = new QWidget(this);
    logo->setGeometry(TwipsToPixels(QRect(240, 240, 720, 720)));
    MakeClickable(
        logo, QAccessible::Link, QStringLiteral("About Quorvane"), [this] { ShowAbout(); }, QKeySequence(Qt::Key_F1));
}

void Form1::ShowAbout()
{
    if (!aboutBox_) {
        aboutBox_ = new AboutBox(databasePath_, this);
        aboutBox_->setAttribute(Qt::WA_DeleteOnClose);
    }
    aboutBox_->show();
    aboutBox_->raise();
    aboutBox_->activateWindow();
}

}  // namespace quorvane

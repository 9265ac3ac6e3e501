// A forced repaint of every button look, up, with a caption and a 16 x 16
// picture, against Qt's own push button of the same size, caption and icon
// rendered into an image with the Fusion style. Arguments: width, and the
// ButtonType (0 for Qt's button). Ratios: bench/controls/button/look_ratios.
#include "controls/button/style_button.h"
#include "platform/bag/font_object.h"
#include "platform/bag/picture.h"
#include "tests/support/recording_site.h"
#include "tests/support/sample_picture.h"
#include "tests/support/style_button_probe.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include <benchmark/benchmark.h>

using namespace quorvane;

namespace {

constexpr int kHeight = 25;
const char* const kCaption = "&Ping This Address";

void BM_StyleButtonRedraw(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    RecordingSite site(QStringLiteral("cmdExecute"));
    StyleButton button;
    button.SetSite(&site);
    button.InitNew();
    button.SetFont(FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25));
    button.resize(width, kHeight);
    button.SetButtonType(static_cast<ButtonType>(state.range(1)));
    button.SetCaption(QString::fromLatin1(kCaption));
    button.SetPictureNormal(Picture::FromImage(test::SampleGlobe16(), PictureType::Icon));
    button.Refresh();
    for (auto _ : state) {
        StyleButtonProbe::Redraw(button, LookState::Up, true);
        benchmark::DoNotOptimize(button.DrawingSurface().Image().constBits());
    }
    button.SetSite(nullptr);
}

void BM_QPushButtonFusion(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPushButton button(QString::fromLatin1(kCaption));
    button.setStyle(fusion.get());
    button.setIcon(QIcon(QPixmap::fromImage(test::SampleGlobe16())));
    button.setIconSize(QSize(16, 16));
    button.resize(width, kHeight);
    QImage image(width, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void LookArgs(benchmark::internal::Benchmark* b)
{
    for (int width : {721, 120})
        for (int type = 1; type <= 14; ++type)
            b->Args({width, type});
}

}  // namespace

BENCHMARK(BM_QPushButtonFusion)->Args({721, 0})->Args({120, 0});
BENCHMARK(BM_StyleButtonRedraw)->Apply(LookArgs);

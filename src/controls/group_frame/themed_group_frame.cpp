#include "controls/group_frame/themed_group_frame.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace quorvane {

namespace {

QStyleOptionFrame FrameOption(const QStyle& style, const QFont& font, const QRect& rect)
{
    QStyleOptionFrame opt;
    opt.rect = rect;
    // The frame looks the same whether the control is enabled or not.
    opt.state = QStyle::State_Enabled;
    opt.direction = Qt::LeftToRight;
    opt.palette = QApplication::palette();
    opt.fontMetrics = QFontMetrics(font);
    opt.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    opt.midLineWidth = 0;
    opt.features = QStyleOptionFrame::None;
    return opt;
}

// How far below its rectangle's top the style draws the frame's top edge:
// drawn once on a transparent scratch image and looked for in the middle column.
int FrameTopInset(const QStyle& style, const QFont& font)
{
    constexpr int kProbeWidth = 48;
    const int probeHeight = 3 * QFontMetrics(font).height() + 64;
    QImage probe(kProbeWidth, probeHeight, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter p(&probe);
        const QStyleOptionFrame opt = FrameOption(style, font, probe.rect());
        style.drawPrimitive(QStyle::PE_FrameGroupBox, &opt, &p, nullptr);
    }
    for (int y = 0; y < probeHeight; ++y) {
        if (qAlpha(probe.pixel(kProbeWidth / 2, y)) != 0) {
            return y;
        }
    }
    return 0;
}

// QStyle draws through QPainter; the surface hands out its pixels read-only,
// so we paint on a copy and put it back.
template <typename Paint>
void PaintOnSurface(Surface& surface, Paint paint)
{
    if (surface.IsEmpty()) {
        return;
    }
    QImage canvas = surface.Image().copy();
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(surface.Font());
        paint(p);
    }
    surface.CopyFrom(0, 0, canvas.width(), canvas.height(), canvas, 0, 0);
}

}  // namespace

void DrawThemedFrame(Surface& surface, const QStyle& style, const QRect& frame)
{
    if (!frame.isValid()) {
        return;
    }
    const int inset = FrameTopInset(style, surface.Font());
    QImage layer(frame.width(), frame.height() + inset, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        const QStyleOptionFrame opt = FrameOption(style, surface.Font(), layer.rect());
        style.drawPrimitive(QStyle::PE_FrameGroupBox, &opt, &p, nullptr);
    }
    // Some styles tint the inside of the frame. The frame is its border: the
    // inside stays in the background colour, so that a transparent frame lets
    // the host show through there.
    constexpr int kMinInside = 16;
    if (layer.width() > kMinInside && layer.height() - inset > kMinInside) {
        const QRgb fill = layer.pixel(layer.width() / 2, inset + (layer.height() - inset) / 2);
        if (qAlpha(fill) != 0) {
            for (int y = 0; y < layer.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
                for (int x = 0; x < layer.width(); ++x) {
                    if (line[x] == fill) {
                        line[x] = 0;
                    }
                }
            }
        }
    }
    PaintOnSurface(surface, [&](QPainter& p) { p.drawImage(frame.left(), frame.top() - inset, layer); });
}

void DrawThemedCaption(Surface& surface, const QStyle& style, const QRect& captionRect, const QString& caption,
                       bool enabled)
{
    if (caption.isEmpty() || !captionRect.isValid()) {
        return;
    }
    const bool cues = style.styleHint(QStyle::SH_UnderlineShortcut, nullptr, nullptr) != 0;
    const int flags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | (cues ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    // The style takes the text colour from the palette's current group.
    QPalette palette = QApplication::palette();
    palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    PaintOnSurface(surface, [&](QPainter& p) {
        style.drawItemText(&p, captionRect, flags, palette, enabled, caption, QPalette::WindowText);
    });
}

}  // namespace quorvane

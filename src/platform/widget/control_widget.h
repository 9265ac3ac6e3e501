#pragma once
// Base of the controls: a QWidget that owns a retained Surface. Controls draw
// on DrawingSurface() whenever they like and call update(); paintEvent only blits.
// The widget's mask is the outline region (if any) intersected with the
// visible part of the transparency mask (only while the background style is
// 0, transparent). Painting and clicks both follow the mask.
//
// Never call winId() on a control: a native child loses its mask.

#include "platform/colors.h"
#include "platform/surface/region.h"
#include "platform/surface/surface.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace quorvane {

class ControlWidget : public QWidget {
    Q_OBJECT
public:
    explicit ControlWidget(QWidget* parent = nullptr);
    ~ControlWidget() override;

    // Always the widget's size, also while it is hidden (Qt sends a hidden
    // widget its resize event only when it is shown).
    Surface& DrawingSurface();
    const Surface& DrawingSurface() const { return surface_; }

    // The outline region; an empty optional removes it.
    void SetOutline(std::optional<Region> outline);
    const std::optional<Region>& Outline() const { return outline_; }

    // Records `image` with `maskColor`: pixels of that colour become
    // see-through and click-through while BackStyle() is 0.
    void SetTransparencyMask(const QImage& image, ColorValue maskColor);
    void ClearTransparencyMask();
    bool HasTransparencyMask() const { return hasTransparencyMask_; }

    // 0 transparent, 1 opaque.
    int BackStyle() const { return backStyle_; }
    void SetBackStyle(int style);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Resizes the surface to the widget (old pixels stay top-left).
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyMask();

    Surface surface_;
    std::optional<Region> outline_;
    QRegion visiblePixels_;
    bool hasTransparencyMask_ = false;
    int backStyle_ = 1;
};

}  // namespace quorvane

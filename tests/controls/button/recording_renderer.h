#pragma once
// A ButtonRenderer that draws nothing and logs each call, with the state it
// was handed, into a log it shares with the test; and a probe that lets a
// test set the paint memory and interaction flags the way painting and
// input would.

#include "controls/button/button_renderer.h"
#include "controls/button/style_button.h"
#include "tests/support/style_button_probe.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quorvane {

struct RenderLog {
    // "CalcPicSize", "CalcTextRects", "Paint(up)", "Paint(down)",
    // "Paint(disabled)" and, from the test's site, "notify BCOL" ...
    QStringList calls;
    std::vector<ButtonState> atPaint;  // the state each Paint saw
    std::vector<CaptionLayout> captionLayouts;  // the caption step's layout of each Paint
    std::vector<bool> boldCaption;  // whether the caption step's font was bold
    std::vector<bool> withBackdrop;
};

class RecordingRenderer : public ButtonRenderer {
public:
    explicit RecordingRenderer(std::shared_ptr<RenderLog> log, CaptionState captionStateToReturn = CaptionState::Normal)
        : log_(std::move(log)), captionState_(captionStateToReturn)
    {}

    PictureSize CalcPicSize(const ButtonState& state) const override
    {
        log_->calls << QStringLiteral("CalcPicSize");
        return ButtonRenderer::CalcPicSize(state);
    }
    // Marks the layout with the font's boldness, so a test sees which font it was made for.
    CaptionLayout CalcTextRects(const ButtonState& state, const QFont& font) const override
    {
        log_->calls << QStringLiteral("CalcTextRects");
        CaptionLayout out = ButtonRenderer::CalcTextRects(state, font);
        out.captionWidth = font.bold() ? 1 : 0;
        return out;
    }
    CaptionState Paint(const PaintFrame& frame, Surface&) const override
    {
        static const char* const names[] = {"up", "down", "disabled"};
        log_->calls << QStringLiteral("Paint(%1)").arg(QLatin1String(names[static_cast<int>(frame.branch)]));
        log_->atPaint.push_back(frame.state);
        log_->captionLayouts.push_back(frame.captionLayout);
        log_->boldCaption.push_back(frame.captionFont.bold());
        log_->withBackdrop.push_back(frame.backdrop != nullptr);
        return captionState_;
    }

private:
    std::shared_ptr<RenderLog> log_;
    CaptionState captionState_;
};

}  // namespace quorvane

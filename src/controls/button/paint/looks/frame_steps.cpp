// The steps a look shares with the rest of the button, drawn for one
// repaint's frame.
#include "controls/button/paint/draw_caption.h"
#include "controls/button/paint/draw_picture.h"
#include "controls/button/paint/looks/looks.h"

#include <QScopeGuard>

namespace quorvane {

namespace {

// Draws a look's shared steps for one repaint and keeps the last caption state asked for, which
// PaintFrameLook returns.
class FrameSteps final : public LookSteps {
public:
    // Seeded with the layout's caption state, so a look that never draws a caption, such as
    // PlainFace, reports that state.
    FrameSteps(const PaintFrame& frame, Surface& surface)
        : frame_(frame), surface_(surface), captionState_(frame.state.layout.captionState)
    {}

    CaptionState LastCaption() const { return captionState_; }

    void Caption(CaptionState captionState) override
    {
        // Stored before drawing so that a later Picture call composes for this state.
        captionState_ = captionState;
        // Only a bold default caption brings a font of its own.
        if (frame_.captionFont == surface_.Font()) {
            DrawCaption(surface_, frame_.state, frame_.captionLayout, captionState);
            return;
        }
        const QFont kept = surface_.Font();
        // The guard restores the kept font when the method leaves, so later steps draw in the
        // surface's own font.
        auto restore = qScopeGuard([&] { surface_.SetFont(kept); });
        surface_.SetFont(frame_.captionFont);
        DrawCaption(surface_, frame_.state, frame_.captionLayout, captionState);
    }

    void Picture(PictureMode mode) override
    {
        // Draws for the caption state of the latest Caption call, or the layout's state when none
        // came first.
        DrawPicture(surface_, frame_.state, mode, captionState_, frame_.pictures);
    }

    bool DisplayAsDefault() override { return frame_.displayAsDefault; }

    void CopyBackdrop() override
    {
        if (frame_.backdrop)
            surface_.CopyFrom(0, 0, frame_.state.geom.clientWidth, frame_.state.geom.clientHeight, *frame_.backdrop, 0,
                              0);
    }

    void PlainCaption(ColorValue colour) override
    {
        // Leaves captionState_ untouched, so a plain caption does not change what LastCaption
        // reports.
        surface_.SetTextColor(colour);
        // The flags DrawCaption draws with: centred lines, word wrap.
        surface_.DrawText(frame_.state.props.caption, frame_.captionLayout.captionRect, kTextCenter | kTextWordWrap);
    }

private:
    const PaintFrame& frame_;
    Surface& surface_;
    CaptionState captionState_;
};

}  // namespace

CaptionState PaintFrameLook(const PaintFrame& frame, Surface& surface)
{
    // The steps and the painter hold references to frame and surface, and they live only for this
    // call.
    FrameSteps steps(frame, surface);
    LookPainter painter(surface, frame.state, frame.branch, steps);
    PaintLook(frame.state.props.buttonType, painter);
    return steps.LastCaption();
}

}  // namespace quorvane

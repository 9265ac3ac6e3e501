#pragma once
// A ButtonRenderer that paints nothing and logs each call, with what the
// button's state was at that moment, into a log it shares with the test.

#include "controls/button/button_renderer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quorvane {

struct RenderLog {
    QStringList calls;                  // "CalcPicSize", "CalcTextRects", "Redraw(2,force)", "notify BCOL" ...
    std::vector<ButtonState> atRedraw;  // the state each Redraw saw
};

class RecordingRenderer : public ButtonRenderer {
public:
    explicit RecordingRenderer(std::shared_ptr<RenderLog> log) : log_(std::move(log)) {}

    void CalcPicSize(ButtonRenderHost&) override { log_->calls << QStringLiteral("CalcPicSize"); }
    void CalcTextRects(ButtonRenderHost&) override { log_->calls << QStringLiteral("CalcTextRects"); }
    void Redraw(ButtonRenderHost& button, uint8_t state, bool force) override
    {
        log_->calls << QStringLiteral("Redraw(%1,%2)").arg(state).arg(force ? "force" : "check");
        log_->atRedraw.push_back(button.State());
    }

private:
    std::shared_ptr<RenderLog> log_;
};

// A renderer that remembers the host, so a test can set the paint memory
// and interaction flags the way the painting and input code would.
class HostKeepingRenderer : public RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    void CalcTextRects(ButtonRenderHost& b) override
    {
        host = &b;
        RecordingRenderer::CalcTextRects(b);
    }
    ButtonRenderHost* host = nullptr;
};

}  // namespace quorvane

// The group frame: classic etched, classic flat and themed, each enabled and
// disabled, with and without an access key.
#include "controls/group_frame/group_box.h"
#include "gallery.h"
#include "tests/support/recording_site.h"

namespace quorvane::gallery {

namespace {

// Draws one 150 x 64 group frame on its own site, under whatever application style is current at
// the call.
QImage RenderFrame(const QString& caption, int16_t appearance, bool enabled)
{
    RecordingSite site(QStringLiteral("GroupBox1"));
    GroupBox frame(&site);
    frame.resize(150, 64);
    frame.InitNew();
    frame.SetCaption(caption);
    frame.SetAppearance(appearance);
    frame.SetEnabled(enabled);
    frame.Refresh();
    return frame.DrawingSurface().Image().copy();
}

Grid RenderGroupFrames()
{
    Grid grid;
    grid.columnLabels = {QStringLiteral("enabled"), QStringLiteral("enabled, access key"), QStringLiteral("disabled"),
                         QStringLiteral("disabled, access key")};
    // clang-format off
    const struct {
        const char* label;
        const char* style;
        int16_t appearance;
    } looks[] = {
        {"classic etched", "windows", 1},
        {"classic flat", "windows", 0},
        {"themed (fusion)", "fusion", 1},
    };
    // clang-format on
    for (const auto& look : looks) {
        // The style holds for this iteration only: StyleScope restores the previous one when the
        // loop body ends, so each row renders under its own style.
        StyleScope style(QString::fromLatin1(look.style));
        grid.rowLabels << QString::fromLatin1(look.label);
        std::vector<Cell> row;
        // Enabled, then disabled, each plain and then with "&Trace && Ping", in the order of the
        // four column labels.
        for (bool enabled : {true, false}) {
            row.push_back({RenderFrame(QStringLiteral("Ping"), look.appearance, enabled)});
            row.push_back({RenderFrame(QStringLiteral("&Trace && Ping"), look.appearance, enabled)});
        }
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

// Order 20 stacks this section above the button sections, which use 30 and up.
const bool registered = Register({QStringLiteral("Group frame"), 20, RenderGroupFrames});

}  // namespace

}  // namespace quorvane::gallery

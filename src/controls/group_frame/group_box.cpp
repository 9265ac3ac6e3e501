#include "controls/group_frame/group_box.h"

#include "controls/group_frame/draw_group_frame.h"
#include "controls/group_frame/group_box_accessible.h"
#include "platform/widget/event_boundary.h"
#include "controls/group_frame/visual_style.h"
#include "platform/checked.h"
#include "platform/widget/control_site.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace quorvane {

namespace {
constexpr ColorValue kDefaultBackColor = SystemColor(kColorButtonFace);
constexpr ColorValue kDefaultForeColor = SystemColor(kColorButtonText);

FontRef OwnCopyOf(const FontRef& ambient)
{
    return ambient ? ambient->Clone() : std::make_shared<FontObject>();
}
}  // namespace

GroupBox::GroupBox(ControlSite* site, QWidget* parent) : ControlWidget(parent), site(site)
{
    InstallGroupBoxAccessibility();
    setMouseTracking(true);
    DrawingSurface().SetBackColor(kDefaultBackColor);
    DrawingSurface().SetTextColor(kDefaultForeColor);
    if (site) {
        caption = site->DisplayName();
        // An ambient value changed: its name does not matter, the frame repaints.
        connect(site, &ControlSite::AmbientChanged, this,
                [this](const QString&) { AtEventBoundary([this] { DrawGroupBox(); }); });
    }
    // The frame's own font starts with the host's values; editing it later
    // must not edit the host's font.
    ApplyFont(OwnCopyOf(site ? site->AmbientFont() : nullptr));
}

GroupBox::~GroupBox() = default;

void GroupBox::InitNew()
{
    ApplyFont(OwnCopyOf(site ? site->AmbientFont() : nullptr));
    borderStyle = 1;
    caption = site ? site->DisplayName() : QString();
    appearance = 1;
    SetEnabled(true);
}

ColorValue GroupBox::BackColor() const
{
    return DrawingSurface().BackColor();
}

void GroupBox::SetBackColor(ColorValue value)
{
    DrawingSurface().SetBackColor(value);
    Mark(QStringLiteral("BackColor"));
    DrawGroupBox();
}

ColorValue GroupBox::ForeColor() const
{
    return DrawingSurface().TextColor();
}

void GroupBox::SetForeColor(ColorValue value)
{
    DrawingSurface().SetTextColor(value);
    Mark(QStringLiteral("ForeColor"));
    DrawGroupBox();
}

void GroupBox::SetEnabled(bool value)
{
    enabled = value;
    Mark(QStringLiteral("Enabled"));
    ApplyEnabledToSurface();
    DrawGroupBox();
}

void GroupBox::SetFont(FontRef value)
{
    if (!value) {
        throw std::invalid_argument("Font: a font object is required");
    }
    ApplyFont(std::move(value));
    Mark(QStringLiteral("Font"));
    DrawGroupBox();
}

void GroupBox::SetBorderStyle(int32_t value)
{
    borderStyle = value;
    Mark(QStringLiteral("BorderStyle"));
    DrawGroupBox();
}

void GroupBox::Refresh()
{
    DrawGroupBox();
}

void GroupBox::SetOLEDropMode(int16_t value)
{
    dropMode = value;
    setAcceptDrops(value == 1);
    Mark(QStringLiteral("OLEDropMode"));
}

void GroupBox::SetBackStyle(int32_t value)
{
    if (value == 0) {
        QMessageBox box(QMessageBox::NoIcon, BackStyleMessageTitle(), BackStyleMessageText(),
                        QMessageBox::Ok, isVisible() ? window() : nullptr);
        box.exec();
        return;
    }
    const int16_t style = ToInt16(value);
    ControlWidget::SetBackStyle(style);
    Mark(QStringLiteral("BackStyle"));
}

void GroupBox::SetCaption(const QString& value)
{
    caption = value;
    Mark(QStringLiteral("Caption"));
    DrawGroupBox();
}

void GroupBox::SetAppearance(int32_t value)
{
    appearance = ToInt16(value);
    Mark(QStringLiteral("Appearance"));
    DrawGroupBox();
}

QString GroupBox::BackStyleMessageTitle()
{
    return QStringLiteral("Quorvane");
}

QString GroupBox::BackStyleMessageText()
{
    return QStringLiteral("This feature has not yet been implemented!\n"
                          "I'm not quite sure how I am going to implement this feature"
                          ", as some controls are shaped.");
}

void GroupBox::DrawGroupBox()
{
    GroupFrameState state;
    state.caption = caption;
    state.borderStyle = borderStyle;
    state.appearance = appearance;
    state.enabled = enabled;
    // Asked anew each time: a style switch shows at the next repaint.
    state.themed = IsVisualStyleActive();
    state.style = state.themed ? QApplication::style() : nullptr;

    Surface& surface = DrawingSurface();
    const GroupFrameResult drawn = DrawGroupFrame(surface, state);
    if (drawn.framed && site) {
        // A caption without a marker clears the key it may have had, so an
        // old Alt+letter does not outlive its underline.
        const QString key = drawn.hasMarker ? drawn.accessKey : QString();
        if (site->AccessKeys().compare(key, Qt::CaseInsensitive) != 0) {
            site->SetAccessKeys(key);
        }
    }
    // Recorded even for an empty frame, so a transparent one is see-through
    // everywhere rather than where its last frame was.
    SetTransparencyMask(surface.Image(), TranslateColor(surface.BackColor()));
    update();
}

void GroupBox::Mark(const QString& key)
{
    if (site) {
        site->PropertyChanged(key);
    }
}

bool GroupBox::HostRunning() const
{
    return !site || site->UserMode();
}

void GroupBox::ApplyFont(FontRef value)
{
    disconnect(fontChanged);
    font = std::move(value);
    DrawingSurface().SetFont(font->ToQFont());
    // Someone edited the shared object: show it.
    fontChanged = connect(font.get(), &FontObject::Changed, this, [this] {
        AtEventBoundary([this] {
            DrawingSurface().SetFont(font->ToQFont());
            DrawGroupBox();
        });
    });
}

void GroupBox::ApplyEnabledToSurface()
{
    // On a design surface the frame stays selectable whatever Enabled says.
    if (HostRunning()) {
        setEnabled(enabled);
    }
}

void GroupBox::showEvent(QShowEvent* event)
{
    ControlWidget::showEvent(event);
    AtEventBoundary([this] { DrawGroupBox(); });
}

void GroupBox::resizeEvent(QResizeEvent* event)
{
    ControlWidget::resizeEvent(event);
    AtEventBoundary([this] { DrawGroupBox(); });
}

}  // namespace quorvane

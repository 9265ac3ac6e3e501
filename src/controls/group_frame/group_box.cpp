#include "controls/group_frame/group_box.h"

#include "controls/group_frame/draw_group_frame.h"
#include "controls/group_frame/group_box_accessible.h"
#include "controls/group_frame/property_keys.h"
#include "controls/group_frame/visual_style.h"
#include "platform/checked.h"
#include "platform/event_boundary.h"
#include "platform/widget/control_site.h"

#include <QApplication>
#include <QMessageBox>

#include <stdexcept>

namespace quorvane {

namespace {
namespace keys = group_box_keys;

constexpr ColorValue kDefaultBackColor = SystemColor(kColorButtonFace);
constexpr ColorValue kDefaultForeColor = SystemColor(kColorButtonText);

FontRef OwnCopyOf(const FontRef& ambient)
{
    return ambient ? ambient->Clone() : std::make_shared<FontObject>();
}
}  // namespace

GroupBox::GroupBox(ControlSite* site, QWidget* parent) : ControlWidget(parent), site_(site)
{
    InstallGroupBoxAccessibility();
    setMouseTracking(true);
    DrawingSurface().SetBackColor(kDefaultBackColor);
    DrawingSurface().SetTextColor(kDefaultForeColor);
    if (site) {
        caption_ = site->DisplayName();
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
    ApplyFont(OwnCopyOf(site_ ? site_->AmbientFont() : nullptr));
    borderStyle_ = 1;
    caption_ = site_ ? site_->DisplayName() : QString();
    appearance_ = 1;
    SetEnabled(true);
}

ColorValue GroupBox::BackColor() const
{
    return DrawingSurface().BackColor();
}

void GroupBox::SetBackColor(ColorValue value)
{
    DrawingSurface().SetBackColor(value);
    Mark(keys::kBackColor);
    DrawGroupBox();
}

ColorValue GroupBox::ForeColor() const
{
    return DrawingSurface().TextColor();
}

void GroupBox::SetForeColor(ColorValue value)
{
    DrawingSurface().SetTextColor(value);
    Mark(keys::kForeColor);
    DrawGroupBox();
}

void GroupBox::SetEnabled(bool value)
{
    enabled_ = value;
    Mark(keys::kEnabled);
    ApplyEnabledToSurface();
    DrawGroupBox();
}

void GroupBox::SetFont(FontRef value)
{
    if (!value) {
        throw std::invalid_argument("Font: a font object is required");
    }
    ApplyFont(std::move(value));
    Mark(keys::kFont);
    DrawGroupBox();
}

void GroupBox::SetBorderStyle(int32_t value)
{
    borderStyle_ = value;
    Mark(keys::kBorderStyle);
    DrawGroupBox();
}

void GroupBox::Refresh()
{
    DrawGroupBox();
}

void GroupBox::SetOLEDropMode(int16_t value)
{
    dropMode_ = value;
    setAcceptDrops(value == 1);
    Mark(keys::kOLEDropMode);
}

void GroupBox::SetBackStyle(int32_t value)
{
    if (value == 0) {
        QMessageBox box(QMessageBox::NoIcon, BackStyleMessageTitle(), BackStyleMessageText(), QMessageBox::Ok,
                        isVisible() ? window() : nullptr);
        box.exec();
        return;
    }
    const int16_t style = ToInt16(value);
    ControlWidget::SetBackStyle(style);
    Mark(keys::kBackStyle);
}

void GroupBox::SetCaption(const QString& value)
{
    caption_ = value;
    Mark(keys::kCaption);
    DrawGroupBox();
}

void GroupBox::SetAppearance(int32_t value)
{
    appearance_ = ToInt16(value);
    Mark(keys::kAppearance);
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
    state.caption = caption_;
    state.borderStyle = borderStyle_;
    state.appearance = appearance_;
    state.enabled = enabled_;
    // Asked anew each time: a style switch shows at the next repaint.
    state.themed = IsVisualStyleActive();
    state.style = state.themed ? QApplication::style() : nullptr;

    Surface& surface = DrawingSurface();
    const GroupFrameResult drawn = DrawGroupFrame(surface, state);
    if (drawn.framed && site_) {
        // A caption without a marker clears the key it may have had, so an
        // old Alt+letter does not outlive its underline.
        const QString key = drawn.hasMarker ? drawn.accessKey : QString();
        if (site_->AccessKeys().compare(key, Qt::CaseInsensitive) != 0) {
            site_->SetAccessKeys(key);
        }
    }
    PublishColors();
    // Recorded even for an empty frame, so a transparent one is see-through
    // everywhere rather than where its last frame was.
    SetTransparencyMask(surface.Image(), TranslateColor(surface.BackColor()));
    update();
}

void GroupBox::PublishColors()
{
    // The frame's colours live on its surface; a child that takes its container's colours
    // (without knowing what the container is) reads them as Window and WindowText.
    const QColor back = ToQColor(TranslateColor(BackColor()));
    const QColor fore = ToQColor(TranslateColor(ForeColor()));
    QPalette p = palette();
    if (p.color(QPalette::Window) == back && p.color(QPalette::WindowText) == fore)
        return;
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    setPalette(p);
}

void GroupBox::Mark(const QString& key)
{
    if (site_) {
        site_->PropertyChanged(key);
    }
}

bool GroupBox::HostRunning() const
{
    return !site_ || site_->UserMode();
}

void GroupBox::ApplyFont(FontRef value)
{
    disconnect(fontChanged_);
    font_ = std::move(value);
    DrawingSurface().SetFont(font_->ToQFont());
    // Someone edited the shared object: show it.
    fontChanged_ = connect(font_.get(), &FontObject::Changed, this, [this] {
        AtEventBoundary([this] {
            DrawingSurface().SetFont(font_->ToQFont());
            DrawGroupBox();
        });
    });
}

void GroupBox::ApplyEnabledToSurface()
{
    // On a design surface the frame stays selectable whatever Enabled says.
    if (HostRunning()) {
        setEnabled(enabled_);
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

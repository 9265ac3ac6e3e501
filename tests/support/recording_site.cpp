/*
 * Implements a ControlSite for tests that records what a control asks of its site. It keeps the
 * changed property keys, the access-key sets and the tab moves in public lists. The setters change
 * one ambient value and emit AmbientChanged with that value's key. PressAccessKey emits
 * AccessKeyPressed only for a key in the last set given.
 */
#include "tests/support/recording_site.h"

namespace quorvane {

RecordingSite::RecordingSite(const QString& displayName, QObject* parent)
    : ControlSite(parent), displayName_(displayName),
      ambientFont_(FontObject::Make(QStringLiteral("MS Sans Serif"), 8.25))
{}

void RecordingSite::PropertyChanged(const QString& key)
{
    changedKeys << key;
    emit PropertyChangedNotice(key);
}

void RecordingSite::SetAccessKeys(const QString& keys)
{
    // Keys are stored in lower case, so PressAccessKey matches either case. The log keeps the keys
    // exactly as given.
    accessKeys_ = keys.toLower();
    accessKeyLog << keys;
}

void RecordingSite::SimulateTab(bool forward)
{
    tabs << (forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"));
}

void RecordingSite::SetDisplayName(const QString& v)
{
    displayName_ = v;
    emit AmbientChanged(kAmbientDisplayName);
}

void RecordingSite::SetAmbientFont(FontRef v)
{
    ambientFont_ = std::move(v);
    emit AmbientChanged(kAmbientFont);
}

void RecordingSite::SetUserMode(bool v)
{
    userMode_ = v;
    emit AmbientChanged(kAmbientUserMode);
}

void RecordingSite::SetDisplayAsDefault(bool v)
{
    displayAsDefault_ = v;
    emit AmbientChanged(kAmbientDisplayAsDefault);
}

// With keys "aB", pressing 'B' emits 'b' and returns true. A key not in the set emits nothing and
// returns false.
bool RecordingSite::PressAccessKey(QChar key)
{
    const QChar lower = key.toLower();
    if (lower.isNull() || !accessKeys_.contains(lower))
        return false;
    emit AccessKeyPressed(lower);
    return true;
}

}  // namespace quorvane

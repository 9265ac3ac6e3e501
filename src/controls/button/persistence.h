#pragma once
// The button's settings in its host's property bag: keys, stored forms,
// load defaults and order. Reading is all-or-nothing: it fills a fresh
// ButtonProperties, so a bag that fails to read changes nothing.

#include "controls/button/paint/button_state.h"
#include "controls/button/property_keys.h"
#include "platform/bag/property_bag.h"

namespace quorvane {

// Load defaults that depend on the moment of loading.
struct ButtonLoadDefaults {
    FontRef currentFont;  // the surface's current font
    ColorValue systemFace = 0;  // system colour 15 as a direct colour
    ColorValue systemText = 0;  // system colour 18 as a direct colour
};

// Every key read with its default. `handPointer` is the stored value; the
// caller applies it through its writer, which replaces mousePointer and
// mouseIcon. Throws PersistError naming the key for a wrong kind or a number
// out of range.
ButtonProperties ReadButtonProperties(const PropertyBag& bag, const ButtonLoadDefaults& defaults);

// Every key, with no default. PICN and PICH are left out when they hold no
// picture; MICON is always there (an empty picture when there is none).
void WriteButtonProperties(PropertyBag& bag, const ButtonProperties& p);

}  // namespace quorvane

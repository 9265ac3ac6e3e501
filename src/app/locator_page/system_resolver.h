#pragma once
// The system's own name lookup (the hosts file, then whatever the system is
// set up to ask), for the locator page.

#include "app/locator_page/name_lookup.h"

namespace quorvane {

// Blocking: the first IPv4 address of the name, else its first IPv6 one.
// Internationalised names are looked up in their ASCII form.
NameLookupResult ResolveWithSystem(const QString& name);

}  // namespace quorvane

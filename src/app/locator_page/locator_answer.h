#pragma once
// "Locate This IP Address": what the page shows for the text in Text3, by the
// row of the locator page's table that the text fits (locator_input.h).

#include "app/locator_page/locator_input.h"
#include "app/locator_page/name_lookup.h"

#include <QString>

#include <string>

namespace quorvane {

struct LocatorAnswer {
    LocatorInputKind kind = LocatorInputKind::Other;
    QString country;  // Text4: the country, or a strict address's block name
    QString code;  // Text8: empty for a block
    QString strip;  // the free strip: the AS and matched range, or why nothing could be looked up
};

// Never throws: a database that cannot answer leaves both boxes empty and is
// told in the strip. A host name is only announced as being looked up: its
// answer comes from LocateFoundName once the lookup ends.
LocatorAnswer LocateText(const QString& typed, const std::string& databasePath);

// What the strip says while `name` is looked up.
QString LookingUpText(const QString& name);

// The address found for `name`, located as the address typed would be and
// shown with the name ("name → address · AS · range"); or that the name has
// no address. Never throws.
LocatorAnswer LocateFoundName(const QString& name, const NameLookupResult& found, const std::string& databasePath);

}  // namespace quorvane

#pragma once
// An output box as a screen reader sees it: a read-only, multi-line text
// whose characters are the screen's text with LF line ends.

namespace quorvane {

// Makes Qt's accessibility ask us for every output box; safe to call often.
void InstallOutputBoxAccessibility();

}  // namespace quorvane

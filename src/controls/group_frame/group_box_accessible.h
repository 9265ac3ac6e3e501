#pragma once
// What screen readers see of a GroupBox: a grouping named by its caption as
// shown, holding the controls placed in it.

namespace quorvane {

// Registers the frame's accessible interface with Qt, once; every frame
// calls it when it is made.
void InstallGroupBoxAccessibility();

}  // namespace quorvane

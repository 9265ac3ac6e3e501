#pragma once
// What screen readers see of a StyleButton: a push button, or a check box
// while it behaves as one, named by its caption as shown.

class QObject;

namespace quorvane {

// Registers the button's accessible interface with Qt, once; every button
// calls it when it is made.
void InstallButtonAccessibility();

// Tells assistive technology that the checked state changed.
void AnnounceChecked(QObject* button);

}  // namespace quorvane

#pragma once

class QDialog;
class QVBoxLayout;

namespace people {

// The "OK" (btnOK) and "Zpět" (btnZpet) row at the foot of a dialog,
// bound to its accept and reject.
void addOkBackButtons(QDialog &dialog, QVBoxLayout &layout);

} // namespace people

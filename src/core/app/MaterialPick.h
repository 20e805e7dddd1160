#pragma once

#include <QStringList>

namespace core {

class ScreenRegistry;
struct ShellValues;

// The material card opened as a picker ("TfrmCisMat"): what its opener asks
// for, and what the card leaves when it closes with OK.
struct MaterialPick
{
    // The card's list of materials ("Seznam"), for an opener that ticks rows.
    static inline const QString listTab = QStringLiteral("TabSheet2");

    bool several = false; // the list's rows may be ticked
    QString tab;          // the card's tab shown first; empty: its own
    // The receipt's picker: the card starts from the filter and the material
    // it had when it last closed as a picker (ShellValues::FiltrCisMat).
    bool remembered = false;
    // The receipt's picker: "Nová položka" makes a material to hand over.
    bool offersNew = false;
    // The ticked codes in the order ticked, else the current material's;
    // empty when the card closed otherwise.
    QStringList chosen;
    bool ticked = false; // chosen are the ticked rows
};

// Opens the material card as a picker standing on current and answers what
// was chosen; the request is gone afterwards.
MaterialPick pickMaterials(const ScreenRegistry &screens, ShellValues &values,
                           const QString &current, MaterialPick request = {});

} // namespace core

#pragma once

#include <QCoreApplication>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
}

namespace maintenance::entry::followups {

// The PM card's own buttons: "Odstranit PM kartu" after two confirmations
// (the card and the record's flag BoolSAP in one transaction) and "Smazat"
// of its photo.
class PmCardActions
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    PmCardActions(core::data::DataModules &modules, core::Prompt &prompt);

    // btnSmazPMcardClick: true when the card went (its dataset is closed
    // then and the form turns to "Hlavní").
    bool remove();
    // LMDButton6Click: the photo cleared and the card posted when it has one.
    void clearPhoto();

private:
    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry::followups

#pragma once

#include "core/app/MaterialPick.h"

#include <QDate>
#include <QString>

namespace core {

// The plan view's bulk quick entry across its entries; the plan view zeroes
// it when a batch starts and when it ends.
struct BulkEntryBatch
{
    bool dateChosen = false; // DatumHromZapisu asked for this batch
    QDate date;              // the chosen date; invalid: each row's planned date
    int passed = 0;          // HromPocet: rows of the batch passed so far
    bool pattern = false;    // HromVzor: the first record is the batch's pattern
    QString patternMachine;  // HromVzorEvidCislo
    QString patternKind;     // HromVzorDruhUdrzby
    int patternPc = 0;       // HromVzorPC
};

// The values the main window's screens leave for the data modules' rules. One
// instance, the program's: the shell writes it, the data context reads it, so
// the data layer never reaches into the shell.
// The worker a shop-floor work panel books for, kept while the program runs
// so that closing and opening the panel again keeps him.
struct PanelWorker
{
    quint32 PracOsCis = 0;     // Pracovnici.OsobniCislo, 0: none
    QString PracKodProfs;      // his profession; may be empty
    bool PanelBezPrac = false; // once set, a new panel opens with nobody
};

struct ShellValues
{
    bool JeOtevrenCisMat = false;   // the material catalogue exists
    bool JeOtevrenPartneri = false; // the partner register exists
    bool JePrijemkaSkupina = false; // single-group receipt running
    QString PrijemkaSkupina;        // its group
    QString PocetMatCis;            // catalogue rows after a material delete
    int AktRadaObj = 0;             // the order series chosen in the series picker
    QString AktStrediskoRadyObj;    // and its cost centre
    int AktRadaZak = 0;             // the job series chosen last (series picker, templates)
    QString FiltrZakH;              // the job list's base filter the series choice set
    bool PozadHEditZKodu = false;   // a screen edits a request header itself
    int PanelKodUIS = 0;            // the worker identified at a work panel, 0: none
    PanelWorker multiDayPanel;      // the worker of the multi-day maintenance panel
    PanelWorker reportPanel;        // the worker of the failure report's work panel
    QString VybranySklad;           // a store chosen in advance for the store choice
    QString VydejSklad;             // the store of the automatic issue's store mode
    bool JeVydejSklad = false;      // the automatic issue takes only VydejSklad's rows
    QString AktRadaZad;             // the requisition series chosen in the series picker
    QString AktTypZad;              // and the requisition type chosen with it
    int VybranyKodUIS = 0;          // the user chosen in the user picker, 0: none
    MaterialPick materialPick;      // the material card's picker request and answer
    QString FiltrCisMat;            // the card's user filter when it last closed as a picker
    QString KodMatCisMat;           // and its material then; both emptied by the receipt
    QString SklDoklSAP;             // the ERP document the SAP issue slip created last
    BulkEntryBatch bulkEntry;       // the plan view's bulk quick entry
};

} // namespace core

#pragma once

#include "core/services/Money.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}
namespace core::modules {
class TDM;
}

namespace costs::invoices {

// A performed maintenance record's key, as an invoice row names it.
struct RecordKey
{
    QString machine; // EvidCisloStroje, the row's IDstroje
    QString kind;    // DruhUdrzby, the row's IDprof
    qint64 pc = 0;   // ProfPC
    friend bool operator==(const RecordKey &, const RecordKey &) = default;
};

// The stored invoice header (FEXTNH) the operations read.
struct InvoiceHeader
{
    QString icf;
    qint64 supplier = 0; // Dodavatel
    qint64 order = 0;    // CisObj
    QString orderNumber; // PCisObj
    qint64 report = 0;   // PorHlas
    QString machine;     // EvidCislo
    QString costCentre;  // NaklStred
    QDateTime date;
    QString description; // Popis
    qint64 clerk = 0;    // OsobniCislo
    core::services::Money amount;
    core::services::Money remaining; // ZbyvaRoz
    QString orderText;               // the order's TxtPred

    static std::optional<InvoiceHeader> read(const core::db::Connection &connection,
                                             const QString &icf);
    int rowCount(const core::db::Connection &connection) const;
};

// The logged user's values the breakdowns use (Uis, UisParam) and the
// installation's (Param).
struct BreakdownUser
{
    int code = 0;
    QString login;                   // Uis.JMENOUIS
    QString fullName;                // Uis.CELEJMENO
    QString repairAccount;           // UisParam.UcetOprav
    QString automaticKind;           // UisParam.DruhUdrProAutFEXTNR
    QString finishedPhase;           // UisParam.FazeReseniObjKon
    bool askGenerate = true;         // UisParam.ExtFDotazRozpis
    bool askComplete = true;         // UisParam.ExtFDotazDopln
    bool orderLinkedImport = false;  // UisParam.ImpFEFTNHobj
    QString orderKind;               // Param.ObjDruhUdr
    bool approvedOrdersOnly = false; // Param.PouzeSchvObjFEXT
    // Two installations write a new record's Udrzby.DatumZapisu without its time.
    bool writeDateOnly = false;
    // One installation imports CSV invoices without checking their mark.
    bool csvMarkCheck = true;

    static BreakdownUser read(const core::db::Connection &connection, int userCode);
    // The logged user, with the rules kept for single installations.
    static BreakdownUser read(core::modules::TDM &main);
};

// A maintenance kind by name, letter case aside; with onlyRepairs only a
// kind of type "Oprava". Empty when there is none.
QString findKind(const core::db::Connection &connection, const QString &name,
                 bool onlyRepairs = false);
// A machine by its number, letter case aside; empty when there is none.
QString findMachine(const core::db::Connection &connection, const QString &number);

// A cost centre (NaklStrediska.Kod), letter case aside; empty when none.
QString findCostCentre(const core::db::Connection &connection, const QString &code);

// A text cut to its column's width.
inline QVariant fitted(const QString &text, int width)
{
    return text.isEmpty() ? QVariant() : QVariant(text.left(width));
}

// The messages of the invoice screen, under its context.
class InvoiceTexts
{
    Q_DECLARE_TR_FUNCTIONS(TfrmExtNakl)

public:
    static QString kindNotFound(const QString &name)
    {
        return tr("Druh údržby nenalezen! ") + name;
    }
    static QString importFailed() { return tr("Chyba importu! Zkuste znovu."); }
};

// Runs one command's writes in one transaction: a transaction already
// running is refused with its message; a failure rolls everything back,
// shows "Chyba importu! Zkuste znovu." with the error and answers false.
bool inOneTransaction(core::db::Connection &connection, core::Prompt &prompt,
                      const std::function<void()> &writes);

} // namespace costs::invoices

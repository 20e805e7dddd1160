#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace core {
class Prompt;
}
namespace core::data {
class DataModules;
class TableDataset;
} // namespace core::data

namespace maintenance::entry {

// Stock requisitions made from the record being entered, where material
// reaches a record only through them (Param.UdrzbyMatJenZadankami): the
// header with its number from the series (TDMsklad.nxZadankyH and its rules),
// its lines, the record's material lines made from them, and the storno. Each
// of these is one transaction; no question is asked inside one.
class EntryRequisition
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::entry::TfrmZapisUdrzby)

public:
    EntryRequisition(core::data::DataModules &modules, core::Prompt &prompt);

    // Param.UdrzbyMatJenZadankami.
    bool requisitionsOnly() const;
    // The record names its job (TypOpr5, or TypOpr3 where the installation
    // files requisitions under it); otherwise the user is told and false.
    bool jobNamed();
    // The series of requisitions (TDMsklad.nxZadankyRady), open on the first.
    core::data::TableDataset &series();

    // A requisition of the series current in series() for the codes, in
    // their order: the header, then a line each (quantity 1, the material's
    // price when it has one). Its number; 0 when no code was given.
    qlonglong create(const QStringList &codes);
    // The same for the material the plan foresees for the record, with the
    // planned quantities; 0 when the plan has none.
    qlonglong createFromPlan();
    // "+": a line (quantity 1) for each code not yet on the requisition; how
    // many were added.
    int add(qlonglong number, const QStringList &codes);
    // "-": the current line of the requisition (TDMsklad.nxZadankyR) deleted.
    void removeLine();
    // "Zpět": the requisition with all its lines deleted.
    void discard(qlonglong number);
    // "Uložit": a material line of the record for every line of the
    // requisition, with the requested quantity and price; how many.
    int save(qlonglong number);
    // "Storno", answered Yes: the header marked cancelled, the record's
    // material lines of it deleted, the requisition's own lines kept. False
    // when there is no such header.
    bool cancel(qlonglong number);

private:
    struct Wanted
    {
        QString code;
        QVariant quantity;
    };
    qlonglong file(const std::vector<Wanted> &wanted);
    void addLine(const Wanted &wanted);

    core::data::DataModules &m_modules;
    core::Prompt &m_prompt;
};

} // namespace maintenance::entry

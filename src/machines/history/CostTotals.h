#pragma once

#include <QString>
#include <QVariantMap>

namespace core::data {
class Dataset;
class QueryDataset;
class TableDataset;
} // namespace core::data

namespace machines::history {

// "Celkem náklady :" of the performed-maintenance tab over the shared totals
// query (TDM.ffqNaklady, which the Detail tab's "Celkem" shows too): the sums
// of the rows the list shows. The list's condition (the machine or the
// whole-subtree view's members, a period, a dialog's or a stored filter)
// goes in as the list compiled it, with bound values; no filter text is
// spliced.
class CostTotals
{
public:
    // totals must still hold the machine's own statement (its records by
    // the parameter EvidCislo, which follows the current machine): close()
    // puts it back.
    CostTotals(core::data::QueryDataset &totals, core::data::TableDataset &list);

    // Opens the totals over the listed rows.
    void open();
    // The list was read again (another machine, the subtree): totals opened
    // here sum it anew, and close with the list.
    void follow();
    // Closes them and puts the machine's own statement back.
    void close();
    bool isOpen() const;

    // The footer sums of the rows the list shows, by the list's field names:
    // the cost columns and CelkNakladyCalc as money, Prostoj and Trvani as
    // hours; empty when nothing is listed.
    static QVariantMap listed(core::data::TableDataset &list);

private:
    core::data::QueryDataset &m_totals;
    core::data::TableDataset &m_list;
    QString m_machineSql;
    core::data::Dataset *m_machine; // the statement's master, by EvidCislo
    bool m_followsList = false;
};

} // namespace machines::history

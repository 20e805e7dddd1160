#pragma once

#include "core/data/QueryDataset.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace core {
class Prompt;
}
namespace core::modules {
class TDMobj;
}

namespace purchasing::orders {

class OrderContext;

// "Výběr řady objednávek": the active order series the logged user has a
// rights row in, and what taking one does to the order views: the current
// series and its cost centre, the list's series filter (orders without a
// series show in every series), the views writable only where the user
// issues, the budget caption and the series' default partner. The lists are
// read with the user as a bound value.
class OrderSeriesChoice
{
    Q_DECLARE_TR_FUNCTIONS(TfrmVyberRadyObj)

public:
    // readOnlyUser: the logged user may only read, whatever his rows say.
    OrderSeriesChoice(core::modules::TDMobj &dm, OrderContext &orders, core::Prompt &prompt,
                      int user, bool readOnlyUser);

    // ID, Nazev, Stredisko, Vzorec of the offered series, by ID.
    core::data::QueryDataset &series() { return m_series; }
    void open();
    bool isEmpty();

    // "OK" on the current series: false ("Uživatel nenalezen!") without the
    // user's rights row, nothing changed then.
    bool take();
    // take() on the offered series of that ID; false when it is not offered.
    bool takeSeries(int series);
    // "Všechny řady pro prohlížení": the orders of every series the user has
    // a row in, inactive ones too, read-only; the current series stays.
    bool takeAllForViewing();
    // The caption take() left: the budget of the period covering today, or
    // empty when no period covers it (the caption is not touched then).
    const QString &caption() const { return m_caption; }

    // "IDradyObj=1 OR IDradyObj IS NULL".
    static QString seriesFilter(int series);
    // "IDradyObj=1 OR IDradyObj=3 ..." in the order given.
    static QString allSeriesFilter(const QList<int> &series);
    // The default partner of a formula "ObjP<partner>/…"; 0 when the formula
    // has no such part or the part is not a whole number.
    static int defaultPartner(const QString &formula);

private:
    void showOrders(const QString &filter, bool readOnly);

    core::modules::TDMobj &m_dm;
    OrderContext &m_orders;
    core::Prompt &m_prompt;
    int m_user;
    bool m_readOnlyUser;
    core::data::QueryDataset m_series;
    QString m_caption;
};

} // namespace purchasing::orders

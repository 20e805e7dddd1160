#pragma once

#include "core/data/QueryDataset.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <optional>

namespace core::data {
class DataModules;
}

namespace stock::cardtabs {

// "Evidence využití skladových položek": every material with its last and
// last-but-one issue within a date range and the days between them, and the
// usage categories (KatVyuzSklad, ranges of those days) with the number of
// materials and their stock value each, stored for the next look.
class UsageCategories
{
    Q_DECLARE_TR_FUNCTIONS(stock::TfrmEvidVyuzSklad)

public:
    explicit UsageCategories(core::data::DataModules &modules);

    // KodMat, NazevMat, Cena, Mnozstvi, DatPoslVyd, DatPredVyd and Interval,
    // by code.
    core::data::QueryDataset &list() { return m_list; }

    // Empty: without limit on that side; the end day counts whole. An end
    // before the start finds no issue.
    void load(const std::optional<QDate> &from, const std::optional<QDate> &to);
    bool loaded() const { return m_list.isActive(); }

    // The days between the two issues: none without an issue, 0 with one.
    static std::optional<int> interval(const QVariant &last, const QVariant &previous);

    // "Týden" … ">Rok" when there is no category.
    void addDefaults();
    // The categories' counts and values from the loaded list, the generated
    // rows of a previous run replaced; one transaction. Nothing without
    // categories.
    void recompute(const QDateTime &now);

    // The codes of the list's materials of a category row ("Položky bez
    // výdeje" and "Položky s jedním výdejem" included).
    QStringList materialsOf(const QString &name, const QVariant &from, const QVariant &to);

    static QString withoutIssue();
    static QString oneIssue();
    // The period label of a date range as typed: "from - to", "-> to",
    // "from ->" or nothing.
    static QString periodLabel(const QString &from, const QString &to);

    // The list's "Filtr" choices: every material, those with both issues,
    // without any, with one only, and of a code or a name (the value
    // quoted).
    enum class ListFilter { All, WithInterval, WithoutIssue, OneIssue, ByCode, ByName };
    static QString listFilter(ListFilter choice, const QString &value = {});

private:
    core::data::DataModules &m_modules;
    core::data::QueryDataset m_list;
};

} // namespace stock::cardtabs

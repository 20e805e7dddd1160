#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
struct AppContext;
}
namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace reporting {
class Report;
class ReportingServices;
} // namespace reporting

namespace maintenance {

// The prints of the performed-maintenance register through the context's
// print services: the current record ("ProvUdr"), its EWO form ("EWO"), the
// one-line and detailed lists of the listed records and the KPI report over
// them, each with its own layout a user may store and reset. A list printed
// while no user filter is in force asks for the period first (the dialog's
// maintenance route filters the list); the list's filter and order are put
// back afterwards. The lists print the maintenance filter line of the print
// services' filter captions when it holds a text.
class MaintenanceRegisterPrints
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmUdrzby)

public:
    // WorkOrder: the plan's work order lent to the current record.
    enum class Print { Record, OneLineList, DetailedList, Ewo, Kpi, WorkOrder };

    MaintenanceRegisterPrints(core::AppContext &context, reporting::ReportingServices &prints);

    // The key its layouts are stored under.
    static QString key(Print print);

    // The list a print reads and how it asks for the period; by default the
    // live register's list and its dialog route.
    struct Source
    {
        core::data::TableDataset *list = nullptr; // null: DM.fftUdrzbyAll
        QString periodAction = QStringLiteral("btnUdrzby");
        QString title = {}; // the lists' title label; empty: the layout's
        // A filtered list prints without a period (its start cleared).
        bool filteredWithoutPeriod = false;
        // The detailed list's professions and material, following the list;
        // null: the report module's tables over the live register.
        core::data::Dataset *professions = nullptr;
        core::data::Dataset *material = nullptr;
    };

    void print(Print print, bool filterInForce);
    void print(Print print, bool filterInForce, const Source &source);
    // "Editace vlastní šablony" and "Nastavit zpět původní šablonu".
    void editTemplate(Print print);
    void resetTemplate(Print print);

    // The print's report, made on its first use (the analysis register
    // prints its sheets on the same "EWO" form).
    reporting::Report &report(Print print);

private:
    core::AppContext &m_context;
    reporting::ReportingServices &m_prints;
};

} // namespace maintenance

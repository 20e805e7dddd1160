#pragma once

#include "reporting/engine/Report.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/ReportOutput.h"

#include <QCoreApplication>

#include <functional>

#include <map>
#include <memory>
#include <vector>

namespace reporting {

struct PrintState;
class TemplateStore;

// The report form that is never shown: the catalogue of its reports with
// their keys and designers, the reports themselves (created once, each
// keeping the layout last loaded into it for the rest of the run), and the
// band events several of them share. Reports of other screens register here
// too, so one place opens every designer.
class TfrmTisky
{
    Q_DECLARE_TR_FUNCTIONS(reporting::TfrmTisky)

public:
    struct Entry
    {
        QString report;         // rTypOpr1 ...
        const char *title = ""; // as printed (translated)
        QString key;            // template key; empty: always the built-in layout
        QString designer;       // dTypOpr1 ...
        QString designerCaption;
        bool landscape = false;
        bool filterLine = false; // "Filtr :" with the maintenance filter
        bool periodLine = false; // "Datum : od : do :" when a period was chosen
        // The list whose filter text the "Filtr :" line shows.
        QString FilterCaptions::*filterText = &FilterCaptions::AktFiltrUdrzby;
    };
    // The form's own reports.
    static const std::vector<Entry> &catalogue();
    // The designers for reports of the main window: key, designer, caption.
    static const std::vector<Entry> &mainWindowDesigners();

    // A report whose built-in layout and band events an area above this one
    // writes (the plan's prints): the form builds it from these on first use,
    // its designer too. Provided once per program run, for every form.
    struct Provided
    {
        QString key; // template key, or the report's name
        std::function<ReportLayout()> layout;
        std::function<void(Report &, const PrintState &, const FilterCaptions &)> attach;
    };
    static void provide(const QString &report, Provided provided);

    TfrmTisky(const PrintState &state, const FilterCaptions &captions, TemplateStore &templates,
              DesignerUi &designerUi);
    ~TfrmTisky();

    // A report of the catalogue or of the main window's designers by its name
    // (rKPI, rSouhrnPP ...), built on first use; a main-window report its
    // screen has not registered yet gets the standard frame.
    Report &report(const QString &name);
    // Adds a report built elsewhere (a main-window report with its layout).
    Report &registerReport(const QString &name, ReportLayout builtIn);
    // The report that stores its layouts under the key; null when none.
    Report *reportForKey(const QString &key);

    // "Editace vlastní šablony": with the right EditTemplate the report's
    // designer opens on the layout chosen for the key.
    void editTemplate(const QString &key, DesignerStart start = DesignerStart::ChosenTemplate);
    // "Nastavit zpět původní šablonu".
    void resetTemplate(const QString &key);

private:
    Report &build(const Entry &entry);
    Report &build(const QString &name, const Provided &provided);

    const PrintState &m_state;
    const FilterCaptions &m_captions;
    TemplateStore &m_templates;
    DesignerUi &m_designerUi;
    std::map<QString, std::unique_ptr<Report>> m_reports;
};

} // namespace reporting

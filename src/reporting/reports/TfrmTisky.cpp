/*
 * Builds reports by name when they are first asked for and keeps them in m_reports. report() looks
 * among those already built, then among the layouts registered through provide(), then in two
 * static tables, and throws for an unknown name. A table entry becomes a frame, the bands of the
 * first area that accepts it and that area's rules, while a provided layout brings its own.
 * reportForKey() makes a similar search by layout key, and editTemplate() hands what it finds to
 * the designer. Filter texts and the period come from the objects given to the constructor.
 */
#include "reporting/reports/TfrmTisky.h"

#include "reporting/engine/ListLayout.h"
#include "reporting/layouts/CatalogueLayouts.h"
#include "reporting/reports/CodeListPrints.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/MachineListLayouts.h"
#include "reporting/reports/MaintenanceListLayouts.h"
#include "reporting/reports/OrderSumPrint.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/ReportOutput.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/WorkStatisticsLayouts.h"

namespace reporting {

using namespace Qt::StringLiterals;

namespace {

// Texts shared by the rows of both tables. The rows copy them when their table is first asked for,
// so a later change to a table's row would not come back here.
const QString editace = u"Editace"_s;
const QString editaceSablony = u"Editace šablony"_s;
const QString editaceEtiket = u"Editace Etiket"_s;
const QString reportBuilder = u"ReportBuilder"_s;

// A static inside a function is created on the first call, so provide() can run from another
// file's static initialisers, whatever order the files are initialised in. The map belongs to the
// program and not to one form: each TfrmTisky sees the same registrations.
std::map<QString, TfrmTisky::Provided> &provided()
{
    static std::map<QString, TfrmTisky::Provided> reports;
    return reports;
}

} // namespace

// A second registration under the same name replaces the first. It takes effect only for a report
// not built yet, since report() answers from m_reports before it looks here.
void TfrmTisky::provide(const QString &report, Provided layout)
{
    provided()[report] = std::move(layout);
}

// Rows are found by report name in report() and by key in reportForKey(). TemplateKey cuts keys to
// 10 characters when layouts are stored and looked up, so a new key has to differ from the others
// within its first 10: "UdrzbySum" and "UdrzbySum2" still do, but two keys that differ only from
// the 11th on would share their stored layouts.
const std::vector<TfrmTisky::Entry> &TfrmTisky::catalogue()
{
    // Built once and then constant, so references to the entries stay valid for the whole run.
    // QT_TRANSLATE_NOOP only marks a title for the translation tools and leaves the source text in
    // the row; build() translates it. A row's filter text is used only when its filterLine is set.
    static const std::vector<Entry> entries{
        {u"rTypOpr1"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ1"),
         u"TypOpr1"_s, u"dTypOpr1"_s, editace, false, true, false},
        {u"rTypOpr2"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ2"),
         u"TypOpr2"_s, u"dTypOpr2"_s, editace, false, true, false},
        {u"rTypOpr3"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ3"),
         {},
         {},
         {},
         false,
         true,
         false},
        {u"rTypOpr4"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ4"),
         {},
         {},
         {},
         false,
         true,
         false},
        {u"rTypOpr5"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ5"),
         {},
         {},
         {},
         false,
         true,
         false},
        {u"rTypOpr6"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ6"),
         {},
         {},
         {},
         false,
         true,
         false},
        {u"rTypOpr1Stroj"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ1"),
         u"TypOpr1S"_s, u"dTypOpr1Stroj"_s, editace, false, true, false},
        {u"rTypOpr2Stroj"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ2"),
         u"TypOpr2S"_s, u"dTypOpr2Stroj"_s, editace, false, true, false},
        {u"rTypOpr3Stroj"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika údržeb dle opravy Typ3"),
         {},
         {},
         {},
         false,
         true,
         false},
        {u"rPlanPlneni"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Procenta plnění plánu"),
         u"PlanPlneni"_s, u"dPlanPlneni"_s, editace, false, false, true},
        {u"rKritDily"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Plán/údržba kritických náhradních dílů"),
         u"KritDily"_s, u"dKritDily"_s, editace, false, false, true},
        {u"rKPI"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Přesnost plánování údržby (KPI-2)"),
         u"KPI"_s, u"dKPI"_s, editace, true, true, true},
        {u"rDGoOdecty"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Diagnostika"), u"DGoOdecty"_s,
         u"dDGoOdecty"_s, editace, false, false, false},
        {u"rHarnikprehled"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Linka"),
         {},
         {},
         {},
         true,
         false,
         false},
        {u"rEtikety"_s, "", u"EtiketySkl"_s, u"dEtikety"_s, editaceEtiket, false, false, false},
        {u"rEtiketyM"_s, "", u"EtiketyM"_s, u"dEtiketyM"_s, editaceEtiket, false, false, false},
        {u"rEtiketyS"_s, "", u"EtiketyS"_s, u"dEtiketyS"_s, editaceEtiket, false, false, false},
        {u"rEtiketyZak"_s, "", u"EtiketyZak"_s, u"dEtiketyZak"_s, editaceEtiket, false, false,
         false},
        {u"rZadanka"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Žádanka č."), u"Zadanka"_s,
         u"dZadanka"_s, reportBuilder, true, false, false},
        {u"rEWO"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky",
                           "List pro zásah při poruše a analýza poruchy (EWO)"),
         u"EWO"_s, u"dEWO"_s, editace, false, false, false},
        {u"rEWO_Solvane"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky",
                           "List pro zásah při poruše a analýza poruchy (EWO)"),
         u"EWOSolvane"_s, u"dEWO_Solvane"_s, editace, false, false, false},
        {u"rRevizeElektro"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Protokol o revizi elektrických zařízení"),
         u"RevizeElek"_s, u"dRevizeElektro"_s, editace, true, false, false},
        {u"rSumObj"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Suma schválených cen za dodavatele"),
         {},
         {},
         {},
         false,
         false,
         true},
        {u"rMatCisPodlimit"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Podlimitní položky skladu"),
         {},
         {},
         {},
         true,
         false,
         false},
        {u"rDilyS"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Počet dílů u stroje"),
         {},
         {},
         {},
         false,
         true,
         false,
         &FilterCaptions::AktFiltrStroje},
        {u"rHlaseni"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Hlášení"),
         {},
         {},
         {},
         false,
         false,
         false},
        {u"rStrojeBO"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Stroje v hierarchii"),
         {},
         {},
         {},
         true,
         false,
         false},
    };
    return entries;
}

// The second table report() and reportForKey() search, after catalogue(), so a name or key present
// in both would be answered from there. Short rows such as rProfese give just a name and a title
// and leave the rest to the defaults of Entry.
const std::vector<TfrmTisky::Entry> &TfrmTisky::mainWindowDesigners()
{
    static const std::vector<Entry> entries{
        {u"rSouhrnPP"_s, "", u"SouhrnPP"_s, u"dSouhrnPP"_s, reportBuilder},
        {u"rSouhrnPP2"_s, "", u"SouhrnPP2"_s, u"dSouhrnPP2"_s, reportBuilder},
        {u"rSouhrnPP3"_s, "", u"SouhrnPP3"_s, u"dSouhrnPP3"_s, reportBuilder},
        {u"rSouhrnPP4"_s, "", u"SouhrnPP4"_s, u"dSouhrnPP4"_s, reportBuilder},
        {u"rPlanMat"_s, "", u"PlanMat"_s, u"dPlanMat"_s, reportBuilder},
        {u"rSklDokl"_s, "", u"SklDokl"_s, u"dSklDokl"_s, editace},
        {u"rKartaS"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Karta stroje"), u"KartaS"_s,
         u"dKartaS"_s, editace},
        {u"rSeznamN"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam nástrojů"),
         u"SeznamNast"_s, u"dSeznamN"_s, editace, true, true, false,
         &FilterCaptions::AktFiltrStroje},
        {u"rStrojeU"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Stroje - stupňovité údržby"),
         {},
         {},
         {},
         true,
         true,
         false,
         &FilterCaptions::AktFiltrStroje},
        {u"rSeznamSfoto"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam strojů - foto"),
         {},
         {},
         {},
         false,
         true,
         false,
         &FilterCaptions::AktFiltrStroje},
        {u"rStrojeDleRiz"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam strojů dle rizika při poruše"),
         {},
         {},
         {},
         false,
         true,
         false,
         &FilterCaptions::AktFiltrStroje},
        {u"rStupneU"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Druhy údržby (stručně)"),
         u"StupneU"_s, u"dStupneU"_s, editace},
        {u"rSeznamP"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam pracovníků")},
        {u"rKartaP"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Karta pracovníka")},
        {u"rMatCis"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Číselník materiálu"),
         u"MatCis"_s,
         {},
         {},
         true,
         true,
         false,
         &FilterCaptions::AktFiltrMatCis},
        {u"rProfese"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam profesí")},
        {u"rPartneri"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam Partnerů")},
        {u"rNaklS"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Nákladová střediska")},
        {u"rBodyO"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Body odstávky")},
        {u"rSeznamS"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Seznam strojů"), u"SeznamS"_s,
         u"dSeznamS"_s, editace, false, true, false, &FilterCaptions::AktFiltrStroje},
        {u"rDudrzby"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Druhy údržby (podrobně)"),
         u"Dudrzby"_s, u"dDudrzby"_s, editace},
        {u"rUdrzby"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Soupis provedených údržeb"),
         u"Udrzby1r"_s, u"dUdrzby1r"_s, editace, true, true, true},
        {u"rUdrzbySum"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Provedené údržby - sumář podle strojů"),
         u"UdrzbySum"_s, u"dUdrzbySum"_s, editace, true, true, true},
        {u"rUdrzbySum2"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky",
                           "Provedené údržby - sumář podle strojů a kódů údržeb"),
         u"UdrzbySum2"_s, u"dUdrzbySum2"_s, editace, true, true, true},
        // The detailed list in the editable and in the standard layout.
        {u"rUdrzbyPodr"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Soupis provedených údržeb - podrobný"),
         u"UdrzbyPodr"_s, u"dUdrzbyPodr"_s, editaceSablony, true, true, true},
        {u"rUdrzbyPodrStd"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Soupis provedených údržeb - podrobný"),
         u"UdrPodrStd"_s, u"dUdrPodrStd"_s, editaceSablony, true, true, true},
        // The history of a machine tree's node, printed by the machine register.
        {u"rSudrzbyUZEL"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Provedené údržby"),
         u"rSudrzbyUZEL"_s,
         {},
         {},
         true,
         false,
         true},
        {u"rUdrzbyPrac"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Soupis provedených údržeb - pracovníci"),
         {},
         {},
         {},
         true,
         true,
         true},
        {u"rUdrPrac2"_s, QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Výkony pracovníků"),
         u"UdrPrac2"_s, u"dUdrPrac2"_s, editace, false, false, true},
        {u"rUdrPrac"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Výkony pracovníků - sumář"),
         {},
         {},
         {},
         false,
         false,
         true},
        {u"rUdrPrac3"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Výkony profesí - sumář"),
         {},
         {},
         {},
         false,
         false,
         true},
        {u"rUdrMat"_s,
         QT_TRANSLATE_NOOP("reporting::TfrmTisky", "Statistika spotřeby materiálu"),
         {},
         {},
         {},
         false,
         false,
         true},
    };
    return entries;
}

// Only stores the references, so all four objects must outlive the form; no report is built here.
// The form reads the state and the captions and never changes them.
TfrmTisky::TfrmTisky(const PrintState &state, const FilterCaptions &captions,
                     TemplateStore &templates, DesignerUi &designerUi)
    : m_state(state)
    , m_captions(captions)
    , m_templates(templates)
    , m_designerUi(designerUi)
{
}

// The built reports go with the form, so no reference obtained from report() may be used after
// this.
TfrmTisky::~TfrmTisky() = default;

// Turns a table row into a finished report. The layout is completed first, because
// registerReport() takes it over; everything that needs a live Report is attached after that.
// Callers must make sure that no report of this name is in use, since registering replaces it.
Report &TfrmTisky::build(const Entry &entry)
{
    // The flags copied here shape the frame, and the same filterLine and periodLine decide further
    // down whether the filter text and the period are connected, so the two places have to stay in
    // step.
    ListLayout::Options options;
    options.orientation = entry.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    options.filter = entry.filterLine;
    options.period = entry.periodLine;
    ReportLayout layout;
    // A row without a key goes by its report name: rTypOpr3 gets a layout named "rTypOpr3", while
    // rTypOpr1 gets "TypOpr1".
    layout.name = entry.key.isEmpty() ? entry.report : entry.key;
    // Translated once, at build time; switching the language later does not change the caption of
    // a report already built.
    layout.caption = tr(entry.title);
    ListLayout::addFrame(layout, options);
    // The bodies by area; the standard detailed list is the detailed one.
    const QString bodyName = entry.report == u"rUdrzbyPodrStd" ? u"rUdrzbyPodr"_s : entry.report;
    using Rules = std::function<void(Report &)>;
    // The area that supplies the bands also has rules for the report, but there is no Report to
    // attach them to yet. They wait here as a function that holds its own copy of the name.
    Rules rules;
    // The areas are asked in turn and the first to return true ends the search, so the order
    // matters if two of them accept the same name. Only the maintenance area is asked by bodyName:
    // for rUdrzbyPodrStd it gets "rUdrzbyPodr", so both detailed lists share bands and rules,
    // while the other areas see the entry's own name. OrderSumPrint comes last, its answer is not
    // checked, and it leaves rules empty.
    if (CatalogueLayouts::addBands(entry.report, layout))
        rules = [name = entry.report](Report &r) { CatalogueLayouts::attachRules(name, r); };
    else if (MaintenanceListLayouts::addBands(bodyName, layout))
        rules = [bodyName](Report &r) { MaintenanceListLayouts::attachRules(bodyName, r); };
    else if (WorkStatisticsLayouts::addBands(entry.report, layout))
        rules = [name = entry.report](Report &r) { WorkStatisticsLayouts::attachRules(name, r); };
    else if (MachineListLayouts::addBands(entry.report, layout))
        rules = [name = entry.report](Report &r) { MachineListLayouts::attachRules(name, r); };
    else if (CodeListPrints::addBands(entry.report, layout))
        rules = [name = entry.report](Report &r) { CodeListPrints::attachRules(name, r); };
    else
        OrderSumPrint::addBands(entry.report, layout);
    // Registered under the report name, not the key. The layout is moved from and must not be read
    // below this point.
    Report &report = registerReport(entry.report, std::move(layout));
    // The function keeps a pointer to a member of FilterCaptions, not the text itself, so each
    // call reads the filter as it is then. For rSeznamS that is AktFiltrStroje. This matters
    // because the report is built once and printed many times under changing filters. Capturing
    // this is sound as long as the form owns the report.
    if (entry.filterLine)
        PrintPatterns::filterMemo(report,
                                  [this, text = entry.filterText] { return m_captions.*text; });
    // Gets the shared PrintState itself and not the dates of this moment, as the period is usually
    // chosen after the report is built.
    if (entry.periodLine)
        PrintPatterns::periodCaption(report, m_state);
    // Empty for a report that reached the OrderSumPrint branch; calling an empty std::function
    // would throw std::bad_function_call.
    if (rules)
        rules(report);
    return report;
}

// The counterpart for registered layouts: no frame, bands or title are added, so the registration
// has to deliver a complete layout. Its attach step is optional and receives the same state and
// captions that table reports use.
Report &TfrmTisky::build(const QString &name, const Provided &layout)
{
    Report &report = registerReport(name, layout.layout());
    if (layout.attach)
        layout.attach(report, m_state, m_captions);
    return report;
}

// The returned reference stays with the form, and repeated calls give the same object, so a layout
// loaded into a report is still there at the next call.
Report &TfrmTisky::report(const QString &name)
{
    // Has to come first: building again would destroy the instance that earlier callers still
    // refer to.
    if (const auto it = m_reports.find(name); it != m_reports.end())
        return *it->second;
    // Ahead of the tables, so a registered layout takes the place of a table row with the same
    // name.
    if (const auto it = provided().find(name); it != provided().end())
        return build(name, it->second);
    for (const auto *entries : {&catalogue(), &mainWindowDesigners()})
        for (const Entry &entry : *entries)
            if (entry.report == name)
                return build(entry);
    // An unknown name is treated as a programming error, whereas reportForKey() answers an unknown
    // key with null.
    throw std::out_of_range("no report " + name.toStdString());
}

Report &TfrmTisky::registerReport(const QString &name, ReportLayout builtIn)
{
    // Creates the slot if the name is new. If it already held a report, the assignment below
    // deletes that one and leaves references to it dangling. Holding reports through unique_ptr
    // keeps their addresses fixed while more are added to the map.
    auto &slot = m_reports[name];
    slot = std::make_unique<Report>(std::move(builtIn));
    return *slot;
}

// Finds the report a layout key belongs to and builds it when needed; null when nothing matches.
// The pointer is not the caller's to delete, as m_reports owns the report.
Report *TfrmTisky::reportForKey(const QString &key)
{
    // Built reports are checked first, so the designer gets the same instance that prints use,
    // with the layout it holds now.
    for (const auto &[name, report] : m_reports)
        if (report->key() == key)
            return report.get();
    for (const auto &[name, layout] : provided())
        if (layout.key == key)
            return &build(name, layout);
    // Rows without a key cannot be found here by their report name: "rProfese" matches no row's
    // key until that report has been built and is seen by the first loop.
    for (const auto *entries : {&catalogue(), &mainWindowDesigners()})
        for (const Entry &entry : *entries)
            if (entry.key == key)
                return &report(entry.report);
    return nullptr;
}

// The right is checked before the search, so a user without it gets the message from
// checkEditRight() and no report is built. A key that belongs to no report opens nothing and gives
// no message.
void TfrmTisky::editTemplate(const QString &key, DesignerStart start)
{
    if (!m_templates.checkEditRight())
        return;
    if (Report *found = reportForKey(key))
        m_designerUi.open(*found, key, start);
}

// Deletes at most the stored row, after the standard question. Reports in m_reports are not
// rebuilt, so one that has already loaded the layout goes on using it.
void TfrmTisky::resetTemplate(const QString &key)
{
    m_templates.resetTemplate(key);
}

} // namespace reporting

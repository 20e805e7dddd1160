/*
 * Builds the layouts of the code list reports and prints them from the data modules' tables or
 * from queries made for one print. addBands and attachRules choose by report name and meet through
 * element names. print picks the table, binds it to the report and describes the title, filter and
 * order in a PrintJob; the material catalogue and the worker's card have their own methods. The
 * report holds plain pointers to data objects local to these methods, so scope guards detach them
 * before they are destroyed.
 */
#include "reporting/reports/CodeListPrints.h"

#include "core/data/DataModules.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/filter/LiteralReader.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMsklad.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using namespace elements;
using List = CodeListPrints::List;

// Lets the helpers outside the class translate in the context of CodeListPrints, so their texts
// share its translations.
QString tr(const char *text)
{
    return CodeListPrints::tr(text);
}

// Reads from the framed layout what a rebuilt one must keep: the page orientation and whether
// there is a filter memo. It has to run before the layout is replaced.
ListLayout::Options optionsOf(const ReportLayout &layout)
{
    return {layout.page.orientation, false, layout.element(u"memFiltr"_s) != nullptr};
}

void addCount(ReportLayout &layout, const QString &caption)
{
    // The summary's elements are assigned, not appended, so whatever the band held is replaced.
    // The count needs no field, hence the two empty arguments.
    layout.summary.name = u"Summary"_s;
    layout.summary.height = 8;
    layout.summary.elements = {
        horizontalRule(0.5, layout.page.printableWidth()),
        label(u"lblCelkem"_s, caption, QRectF(0, 2, 45, 5), true),
        aggregate(u"cntCelkem"_s, AggregateKind::Count, {}, {}, QRectF(45, 2, 20, 5), true)};
}

void addList(ReportLayout &layout, const std::vector<ListColumn> &columns, const QString &count)
{
    // Replaces the whole layout, carrying over its name, caption and options. Groups, subreports
    // and extra elements must therefore be added after this call, or they are lost.
    layout = ListLayout::build(layout.name, layout.caption, columns, optionsOf(layout));
    if (!count.isEmpty())
        addCount(layout, count);
}

// A tree's nodes grouped by their depth: code, name, number and the parent's
// number, the description under them.
void addTree(ReportLayout &layout, const QString &id, const QString &parent, const QString &idTitle,
             const QString &parentTitle)
{
    // The empty count caption means that no total is added.
    addList(layout,
            {{u"Kod"_s, tr("Kód"), 25},
             {u"Nazev"_s, tr("Název"), 85},
             {id, idTitle, 30, {}, rightAligned},
             {parent, parentTitle, 40, {}, rightAligned}},
            {});
    // Put first, so that the level encloses any group the list already has. The group needs rows
    // sorted by Level, which print ensures by choosing the index "byLevel&Kod".
    layout.groups.insert(layout.groups.begin(), CodeListPrints::levelGroup());
    ReportElement description;
    description.kind = ElementKind::Memo;
    description.name = u"memPopis"_s;
    description.field = u"Popis"_s;
    description.rect = QRectF(25, 5.5, 155, 4.5);
    layout.detail.elements.push_back(label(u"lblPopis"_s, tr("popis :"), QRectF(0, 5.5, 25, 4.5)));
    layout.detail.elements.push_back(description);
    // The description starts at 5.5 mm, under the row of columns, and ends at 10; half a
    // millimetre is left before the next node.
    layout.detail.height = 10.5;
}

// One worker: his data in two columns of captions and values, the
// description under them and the photo beside.
void addWorkerCard(ReportLayout &layout)
{
    // The card fills the frame's detail band directly and does not go through addList, so the rest
    // of the frame stays as it was.
    layout.detail.name = u"Detail"_s;
    // The captions are only marked for translation here, with the context spelled out; tr()
    // translates them in the loop, when the layout is built.
    const struct
    {
        const char16_t *field;
        const char *caption;
    } lines[] = {
        {u"OsobniCislo", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Osobní č.:")},
        {u"Prijmeni", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Jméno, příjmení:")},
        {u"PracTrida", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Prac. třída :")},
        {u"Ulice", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Ulice :")},
        {u"Mesto", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Město :")},
        {u"PSC", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "PSČ :")},
        {u"OP", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Pozn1 :")},
        {u"RC", QT_TRANSLATE_NOOP("reporting::CodeListPrints", "Pozn2 :")},
    };
    // Eight lines of 6 mm take y from 2 to 50, where the profession follows.
    double y = 2;
    for (const auto &line : lines) {
        const QString name = QString::fromUtf16(line.field);
        layout.detail.elements.push_back(
            label(u"lbl"_s + name, tr(line.caption), QRectF(0, y, 35, 5), true));
        layout.detail.elements.push_back(field(u"fld"_s + name, name, QRectF(35, y, 70, 5)));
        y += 6;
    }
    // The surname's field becomes the element that the person name rule in attachRules looks for.
    // The lookup is not checked for null, so the Prijmeni line must stay in the table above. The
    // rename comes after the loop because the loop derives names from fields.
    layout.detail.element(u"fldPrijmeni"_s)->name = u"ppVariable2"_s;
    layout.detail.elements.push_back(
        label(u"lblProfese"_s, tr("PROFESE :"), QRectF(0, y, 35, 5), true));
    layout.detail.elements.push_back(field(u"fldKodProfs"_s, u"KodProfs"_s, QRectF(35, y, 15, 5)));
    layout.detail.elements.push_back(
        field(u"fldNazevProfs"_s, u"NazevProfs"_s, QRectF(50, y, 55, 5)));
    y += 8;
    layout.detail.elements.push_back(label(u"lblPopis"_s, tr("popis :"), QRectF(0, y, 35, 5)));
    ReportElement description;
    description.kind = ElementKind::Memo;
    description.name = u"memPopis"_s;
    description.field = u"Poznamka"_s;
    description.rect = QRectF(35, y, 145, 5);
    description.alignment = Qt::AlignLeft | Qt::AlignTop;
    layout.detail.elements.push_back(description);
    ReportElement photo;
    photo.kind = ElementKind::Image;
    photo.name = u"imgFoto"_s;
    photo.field = u"Foto"_s;
    photo.rect = QRectF(120, 2, 50, 60);
    layout.detail.elements.push_back(photo);
    // y is 58 here, so both values are 64 and the band also encloses the photo, which ends at 62.
    // Another line above would make y + 6 the larger one.
    layout.detail.height = std::max(y + 6, 64.0);
}

} // namespace

CodeListPrints::CodeListPrints(ReportCommandContext &context)
    : m_context(context)
{
}

// A group breaks whenever Level changes from one row to the next, so unsorted rows would print the
// same level's header several times.
ReportGroup CodeListPrints::levelGroup()
{
    ReportGroup level;
    level.name = u"grpLevel"_s;
    level.field = u"Level"_s;
    level.keepTogether = true;
    level.header.name = u"LevelHeader"_s;
    level.header.height = 7;
    level.header.elements = {label(u"lblLevel"_s, tr("Hier. úroveň : "), QRectF(0, 1, 30, 5), true),
                             field(u"fldLevel"_s, u"Level"_s, QRectF(30, 1, 20, 5), true)};
    return level;
}

// The names must match those tested in addBands and attachRules.
QString CodeListPrints::reportOf(List list)
{
    // There is no default, so a compiler with switch warnings on reports a list added without a
    // name. The empty result is left for values outside the enumeration.
    switch (list) {
    case List::KindsBrief: return u"rStupneU"_s;
    case List::KindsDetailed: return u"rDudrzby"_s;
    case List::Workers: return u"rSeznamP"_s;
    case List::Professions: return u"rProfese"_s;
    case List::Partners: return u"rPartneri"_s;
    case List::BelowMinimum: return u"rMatCisPodlimit"_s;
    case List::CostCentres: return u"rNaklS"_s;
    case List::ShutdownPoints: return u"rBodyO"_s;
    case List::MaterialCatalogue: return u"rMatCis"_s;
    }
    return {};
}

bool CodeListPrints::addBands(const QString &report, ReportLayout &layout)
{
    constexpr auto right = rightAligned;
    // Both forms share the columns and the total; the detailed one adds subreports to them.
    if (report == u"rStupneU" || report == u"rDudrzby") {
        addList(layout,
                {{u"Nazev"_s, tr("Název"), 40},
                 {u"TypUdr"_s, tr("Typ"), 25},
                 {u"Interval"_s, tr("interval"), 16, {}, right},
                 {u"DniPred"_s, tr("Hlásit předem (dny)"), 30, {}, right},
                 {u"Te"_s, tr("před"), 14, {}, right},
                 {u"To"_s, tr("po"), 14, {}, right},
                 {u"ImplHodin"_s, tr("Obvyklá délka trvání (hod)"), 45, u"0.00"_s, right}},
                tr("CELKEM STUPŇŮ :"));
        // In detail each kind's professions and material under it.
        if (report == u"rDudrzby") {
            // The names are the sources print attaches. A subreport row belongs to the kind whose
            // Nazev equals the row's IDprof.
            layout.detail.subreports = {
                ListLayout::table(u"Uprofese"_s, u"Nazev"_s, u"IDprof"_s, tr("Profese :"),
                                  {{u"KodProfs"_s, tr("Kód"), 20},
                                   {u"NazevProfs"_s, tr("Název"), 60},
                                   {u"PocetPrac"_s, tr("Pracovníků"), 22, {}, right},
                                   {u"Hodiny"_s, tr("Hodin"), 20, u"0.00"_s, right}}),
                ListLayout::table(u"Umat"_s, u"Nazev"_s, u"IDprof"_s, tr("Materiál :"),
                                  {{u"KodMat"_s, tr("Kód"), 35},
                                   {u"NazevMat"_s, tr("Název"), 70},
                                   {u"Mnozstvi"_s, tr("Množství"), 22, u"0.00"_s, right}})};
            // Each profession's default workers under it.
            auto workers = ListLayout::table(u"Uprac"_s, u"IDprof;KodProfs"_s, u"IDprof;KodProfs"_s,
                                             tr("Pracovníci :"),
                                             {{u"OsobniCislo"_s, tr("Osobní č."), 20},
                                              {u"JmenoPrijmeni"_s, tr("Jméno, příjmení"), 60},
                                              {u"Hodiny"_s, tr("Hodin"), 20, u"0.00"_s, right}});
            // Moves the nested table 10 mm to the right, in its heading and its rows alike, so
            // that workers stand indented under their profession.
            for (ReportBand *band : {&workers->layout->title, &workers->layout->detail})
                for (ReportElement &e : band->elements)
                    e.rect.translate(10, 0);
            // The professions must stay the first subreport, since the workers are hung under
            // front(). They are linked by kind and profession together: with the profession alone,
            // a kind would also list the workers other kinds have for it.
            layout.detail.subreports.front()->layout->detail.subreports = {workers};
        }
    } else if (report == u"rSeznamP")
        addList(layout,
                {{u"OsobniCislo"_s, tr("Osobní č."), 22},
                 {u"Prijmeni"_s, tr("Jméno, příjmení"), 70},
                 {u"KodProfs"_s, tr("Profese"), 40},
                 {u"HodSazba"_s, tr("Hod. sazba"), 25, u",0.00"_s, right}},
                {});
    else if (report == u"rProfese")
        addList(layout, {{u"KodProfs"_s, tr("Kód"), 25}, {u"NazevProfs"_s, tr("Název"), 80}},
                tr("CELKEM KÓDŮ :"));
    else if (report == u"rPartneri")
        addList(layout,
                {{u"Kod"_s, tr("Kód"), 20},
                 {u"Nazev"_s, tr("Název"), 55},
                 {u"Ulice"_s, tr("Ulice :"), 40},
                 {u"Mesto"_s, tr("Město :"), 30},
                 {u"PSC"_s, tr("PSČ :"), 15},
                 {u"Mail"_s, tr("E-mail :"), 30}},
                tr("CELKEM PARTNERŮ :"));
    else if (report == u"rMatCisPodlimit") {
        // The column widths add up to 228 mm, so the warning placed at 232 stands to the right of
        // them.
        addList(layout,
                {{u"KodMat"_s, tr("Kód"), 25},
                 {u"NazevMat"_s, tr("Název"), 62},
                 {u"ObjDoba"_s, tr("Objednací doba"), 24, {}, right},
                 {u"MinLimit"_s, tr("Min.limit"), 18, u"0.00##"_s, right},
                 {u"Mnozstvi"_s, tr("Množství"), 18, u"0.00##"_s, right},
                 {u"Jednotka"_s, tr("Jednotka"), 16},
                 {u"JinyKodMat"_s, tr("Jiný kód"), 25},
                 {u"MaxLimit"_s, tr("Max.limit"), 18, u"0.00##"_s, right},
                 {u"DoobjednatCalc"_s, tr("Doobjednat"), 22}},
                tr("CELKEM MATERIÁLU :"));
        // Added for every row; the rule in attachRules hides it where the stock suffices.
        layout.detail.elements.push_back(
            label(u"ppLpodlimitem"_s, tr("podlimitní množství!"), QRectF(232, 0, 40, 5), true));
    } else if (report == u"rMatCis") {
        // These columns take 236 mm and the warning runs from 237 to 277, which on A4 needs the
        // landscape page.
        addList(layout,
                {{u"KodMat"_s, tr("Kód"), 30},
                 {u"NazevMat"_s, tr("Název"), 70},
                 {u"Umisteni"_s, tr("Umístění"), 25},
                 {u"ObjDoba"_s, tr("Objednací doba"), 25, {}, right},
                 {u"MinLimit"_s, tr("Min.limit"), 20, u"0.00##"_s, right},
                 {u"Mnozstvi"_s, tr("Množství"), 20, u"0.00##"_s, right},
                 {u"Jednotka"_s, tr("Jednotka"), 16},
                 {u"JinyKodMat"_s, tr("Jiný kód"), 30}},
                tr("CELKEM MATERIÁLU :"));
        layout.detail.elements.push_back(
            label(u"ppLpodlimitem"_s, tr("podlimitní množství!"), QRectF(237, 0, 40, 5), true));
        // The description takes a second line, from 5.5 to 10 mm, and attachRules hides it
        // together with its caption.
        ReportElement description;
        description.kind = ElementKind::Memo;
        description.name = u"memPopis"_s;
        description.field = u"Popis"_s;
        description.rect = QRectF(30, 5.5, 200, 4.5);
        layout.detail.elements.push_back(
            label(u"lblPopis"_s, tr("popis :"), QRectF(10, 5.5, 20, 4.5)));
        layout.detail.elements.push_back(description);
        layout.detail.height = 10.5;
        // Suppliers are linked by the material code. printMaterialCatalogue attaches the source
        // under this name.
        layout.detail.subreports = {
            ListLayout::table(u"MatDod"_s, u"KodMat"_s, u"KodMat"_s, {},
                              {{u"Partner"_s, tr("Dodavatel"), 20, {}, right},
                               {u"NazevPartnera"_s, tr("Název"), 80}})};
    } else if (report == u"rNaklS") {
        // The two trees differ only in the fields of the number and the parent's number and in
        // their titles.
        addTree(layout, u"Blok_ID"_s, u"BlokParent_ID"_s, tr("číslo NS"), tr("č. nadřízeného NS"));
    } else if (report == u"rBodyO") {
        addTree(layout, u"Bod_ID"_s, u"BodParent_ID"_s, tr("číslo BO"), tr("č. nadřízeného BO"));
    } else if (report == u"rKartaP") {
        addWorkerCard(layout);
    } else if (report == u"rStrojeBO") {
        // Machines in the shutdown-point order; no command prints it yet.
        addList(layout,
                {{u"EvidCislo"_s, tr("Evidenční číslo"), 40}, {u"Nazev"_s, tr("Název"), 120}},
                tr("CELKEM STROJŮ :"));
    } else {
        // Nothing has been changed in the layout for an unknown report.
        return false;
    }
    // Done after the list is built, since building replaces all elements. The new name is the one
    // attachRules gives to the person name rule.
    if (report == u"rSeznamP")
        layout.detail.element(u"fldPrijmeni"_s)->name = u"ppVariable1"_s;
    return true;
}

void CodeListPrints::attachRules(const QString &report, Report &printed)
{
    // The column is bound to the surname alone; the rule is given both name fields of the row.
    if (report == u"rSeznamP")
        PrintPatterns::personName(printed, u"ppVariable1"_s, u"Jmeno"_s, u"Prijmeni"_s);
    if (report == u"rKartaP")
        PrintPatterns::personName(printed, u"ppVariable2"_s, u"Jmeno"_s, u"Prijmeni"_s);
    // A node's description line only where it has one.
    if (report == u"rNaklS" || report == u"rBodyO")
        printed.events.beforeElement.insert(u"lblPopis"_s, [](BandPrint &band, ElementPrint &e) {
            // Only the caption needs hiding here, as the memo of a node without a description has
            // no text to print. A text of spaces counts as none.
            e.visible = !band.value(u"Popis"_s).toString().trimmed().isEmpty();
        });
    // The description only where a material has one.
    if (report == u"rMatCis")
        for (const QString &element : {u"lblPopis"_s, u"memPopis"_s})
            printed.events.beforeElement.insert(element, [](BandPrint &band, ElementPrint &e) {
                e.visible = !band.value(u"Popis"_s).toString().trimmed().isEmpty();
            });
    // Only a stock under the minimum; an equal one is no warning.
    if (report == u"rMatCisPodlimit" || report == u"rMatCis")
        printed.events.beforeElement.insert(
            u"ppLpodlimitem"_s, [](BandPrint &band, ElementPrint &e) {
                // A material without a limit gets no warning. With a limit of 5, a stock of 5
                // stays silent and 4.5 warns; a null stock reads as 0 and warns as well.
                const QVariant limit = band.value(u"MinLimit"_s);
                e.visible =
                    !limit.isNull() && limit.toDouble() > band.value(u"Mnozstvi"_s).toDouble();
            });
}

void CodeListPrints::print(List list, const QString &type)
{
    // These are the modules' shared tables, which other code may be showing, so their state has to
    // be put back after the print.
    auto &dm = m_context.modules.get<core::modules::TDM>();
    auto &dm2 = m_context.modules.get<core::modules::TDM2>();
    // Points into a data module and is not owned. Each case either sets it or, for the catalogue,
    // also prints and returns.
    core::data::TableDataset *rows = nullptr;
    switch (list) {
    case List::KindsBrief:
    case List::KindsDetailed: rows = &dm.fftStupneUdrzby; break;
    case List::Workers: rows = &dm.fftPracovnici; break;
    case List::Professions: rows = &dm2.fftProfese; break;
    case List::Partners: rows = &dm2.fftPartneri; break;
    case List::BelowMinimum:
        rows = &m_context.modules.get<core::modules::TDMsklad>().fftMatCisPodlimit;
        break;
    case List::CostCentres: rows = &dm.fftNaklStrediskaAll; break;
    case List::ShutdownPoints: rows = &dm.fftBodyOdstavkyAll; break;
    case List::MaterialCatalogue:
        // The catalogue as its list has it; one not filtered lists the
        // active materials for this print.
        rows = &dm2.fftMatCis;
        // Opened before the job takes over, and left open afterwards.
        if (!rows->isActive())
            rows->open();
        // Handed on as the job's setIndex, not run here. A filter already on the list is kept and
        // printed as it is, including inactive materials it lets through.
        printMaterialCatalogue(*rows, [rows] {
            if (rows->isFiltered())
                return;
            rows->setFilterText(u"[JeNeaktivni] = false"_s);
            rows->setFiltered(true);
        });
        return;
    }
    // The materials to order are read for this print only.
    const bool closeAfter = list == List::BelowMinimum && !rows->isActive();
    // closeAfter had to be worked out before this, because once the table is open it can no longer
    // be told who opened it.
    if (!rows->isActive())
        rows->open();
    // Declared before the data objects, so it runs after them: the report is detached first, and
    // only then is the table closed.
    const auto closeBack = qScopeGuard([rows, closeAfter] {
        if (closeAfter)
            rows->close();
    });
    // From here on the report is used by reference, and both the data and the sources are set on
    // this same object.
    Report &report = m_context.frmTisky.report(reportOf(list));
    PrintJob job;
    job.report = &report;
    // True only when the report has a key and it differs from the list's own report name. For
    // KindsBrief an empty key and "rStupneU" both give false.
    job.storedLayouts = !report.key().isEmpty() && report.key() != reportOf(list);
    // The lists get their filter and order back, whatever the print set.
    job.lists = {rows};
    // The title follows the type that the filter below uses; an empty type means no filter and the
    // title for all kinds. Other lists leave the job's title unset.
    if (list == List::KindsBrief) {
        if (type == u"Stupnovita")
            job.title = tr("Druhy údržby (stručně) - Stupňovité");
        else if (type == u"Nestupnovita")
            job.title = tr("Druhy údržby (stručně) - Nestupňovité");
        else if (type == u"Oprava")
            job.title = tr("Druhy údržby (stručně) - Opravy");
        else
            job.title = tr("Druhy údržby (stručně) - všechny");
    } else if (list == List::KindsDetailed) {
        if (type == u"Stupnovita")
            job.title = tr("Druhy údržby (podrobně) - Stupňovité");
        else if (type == u"Nestupnovita")
            job.title = tr("Druhy údržby (podrobně) - Nestupňovité");
        else if (type == u"Oprava")
            job.title = tr("Druhy údržby (podrobně) - Opravy");
        else
            job.title = tr("Druhy údržby (podrobně) - všechny");
    }
    // An empty type sets no setIndex at all, so the table prints with the filter it already has.
    const bool kinds = list == List::KindsBrief || list == List::KindsDetailed;
    if (kinds && !type.isEmpty())
        job.setIndex = [rows, type] {
            // The filter is switched off while its text changes. The lambda holds its own copy of
            // type, since it runs later, from the job.
            rows->setFiltered(false);
            // The type becomes a quoted literal, so its characters are read as text and not as
            // part of the filter expression.
            rows->setFilterText(u"[TypUdr] = "_s + core::filter::LiteralReader::quotedText(type));
            rows->setFiltered(true);
        };
    else if (list == List::CostCentres || list == List::ShutdownPoints)
        job.setIndex = [rows] { rows->setIndexName(u"byLevel&Kod"_s); };
    else if (list == List::Partners)
        job.setIndex = [rows] {
            // Any filter the user has on the partners is replaced for the print, unlike in the
            // material catalogue, where it is kept. The job's lists entry brings it back.
            rows->setFiltered(false);
            rows->setFilterText(u"[JeNeaktivni] = false"_s);
            rows->setFiltered(true);
        };
    // The report keeps only a pointer to this object, so it has to live until the print is over.
    DatasetReportData data(*rows);
    report.setData(&data);
    // The detailed kinds' professions (with their count of workers) and material.
    std::vector<std::unique_ptr<core::data::QueryDataset>> resources;
    // The report keeps raw pointers to these objects, and holding them by unique_ptr keeps their
    // addresses when the vector grows. Declared after resources, they are destroyed before the
    // queries they read.
    std::vector<std::unique_ptr<DatasetReportData>> sources;
    if (list == List::KindsDetailed) {
        // Each query is sorted first by the fields its subreport is linked on. The left joins keep
        // a row whose code is missing from the code list, with an empty name. COALESCE is needed
        // because joining text with a null gives null, which would lose the surname of a worker
        // without a first name.
        const std::pair<QString, QString> tables[] = {
            {u"Uprofese"_s,
             u"SELECT P.IDprof, P.KodProfs, F.NazevProfs, P.Hodiny, (SELECT COUNT(*) FROM "
             "StupneUdrzbyPrac W WHERE W.IDprof = P.IDprof AND W.KodProfs = P.KodProfs) AS "
             "PocetPrac FROM StupneUdrzbyProfs P LEFT JOIN Profese F ON F.KodProfs = P.KodProfs "
             "ORDER BY P.IDprof, P.KodProfs"_s},
            {u"Uprac"_s,
             u"SELECT W.IDprof, W.KodProfs, W.OsobniCislo, W.Hodiny, COALESCE(P.Jmeno, '') || ' ' "
             "|| COALESCE(P.Prijmeni, '') AS JmenoPrijmeni FROM StupneUdrzbyPrac W LEFT JOIN "
             "Pracovnici P ON P.OsobniCislo = W.OsobniCislo ORDER BY W.IDprof, W.KodProfs, "
             "W.OsobniCislo"_s},
            {u"Umat"_s,
             u"SELECT M.IDprof, M.KodMat, C.NazevMat, M.Mnozstvi FROM StupneUdrzbyMat M "
             "LEFT JOIN MatCis C ON C.KodMat = M.KodMat ORDER BY M.IDprof, M.KodMat"_s}};
        for (const auto &[source, sql] : tables) {
            // Each source gets a query of its own, opened once for the whole print; the report
            // matches its rows to the kinds by the link fields.
            resources.push_back(std::make_unique<core::data::QueryDataset>(
                m_context.modules.context().connection, source));
            resources.back()->setSql(sql);
            resources.back()->open();
            sources.push_back(std::make_unique<DatasetReportData>(*resources.back()));
            // The name must equal that of the subreport in addBands.
            report.setSource(source, sources.back().get());
        }
    }
    // Declared last, so it runs first on leaving, also after an exception, while the data objects
    // still exist.
    const auto release = qScopeGuard([&report, &tables = sources] {
        report.setData(nullptr);
        for (const auto *source : {u"Uprofese", u"Uprac", u"Umat"})
            if (!tables.empty())
                report.setSource(QString::fromUtf16(source), nullptr);
    });
    // Everything the job points to is local to this method, so the print has to be finished when
    // this call returns.
    m_context.print(job);
}

void CodeListPrints::printMaterialCatalogue(core::data::Dataset &rows,
                                            const std::function<void()> &setUp)
{
    // Holds the suppliers of all materials; the subreport picks those with the current row's
    // KodMat. A supplier missing from the partners still prints, with its number and no name.
    core::data::QueryDataset suppliers(m_context.modules.context().connection, u"MatDod"_s);
    suppliers.setSql(u"SELECT D.KodMat, D.Partner, P.Nazev AS NazevPartnera FROM MatDod D "
                     "LEFT JOIN Partneri P ON P.Kod = D.Partner ORDER BY D.KodMat, D.Partner"_s);
    suppliers.open();
    // The report is always the catalogue's own, whatever rows the caller passes. The rows must
    // already be open, as they are not opened here.
    Report &report = m_context.frmTisky.report(reportOf(List::MaterialCatalogue));
    DatasetReportData data(rows);
    DatasetReportData supplierRows(suppliers);
    report.setData(&data);
    report.setSource(u"MatDod"_s, &supplierRows);
    // Runs before supplierRows and data are destroyed, so the report is not left pointing at them.
    const auto release = qScopeGuard([&report] {
        report.setData(nullptr);
        report.setSource(u"MatDod"_s, nullptr);
    });
    PrintJob job;
    job.report = &report;
    // The caller's filter is applied by the job and not here, so that it belongs to the state the
    // job restores.
    job.setIndex = setUp;
    // The list keeps its filter, order and record.
    job.lists = {&rows};
    m_context.print(job);
}

void CodeListPrints::printWorkerCard(quint32 worker)
{
    core::data::QueryDataset card(m_context.modules.context().connection, u"KartaP"_s);
    // The columns must cover the fields addWorkerCard places. Jmeno has no line of its own there,
    // but the name rule needs it.
    card.setSql(u"SELECT P.OsobniCislo, P.Jmeno, P.Prijmeni, P.PracTrida, P.Ulice, P.Mesto, "
                "P.PSC, P.OP, P.RC, P.KodProfs, R.NazevProfs, P.Poznamka, P.Foto "
                "FROM Pracovnici P LEFT JOIN Profese R ON R.KodProfs = P.KodProfs "
                "WHERE P.OsobniCislo = ?"_s);
    // Widened to a signed 64-bit value, so a number above 2147483647 does not turn negative.
    card.setParams({QVariant::fromValue(qint64(worker))});
    card.open();
    // An unknown number prints nothing; the report has not been touched yet.
    if (card.isEmpty())
        return;
    Report &report = m_context.frmTisky.report(workerCardReport);
    DatasetReportData data(card);
    report.setData(&data);
    // The card has no subreports, so the main data is all there is to detach.
    const auto release = qScopeGuard([&report] { report.setData(nullptr); });
    // No lists are given to the job: the query belongs to this print and has no state to restore.
    PrintJob job;
    job.report = &report;
    m_context.print(job);
}

} // namespace reporting

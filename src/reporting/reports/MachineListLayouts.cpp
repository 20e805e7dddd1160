/*
 * Builds the bands of the machine reports and supplies the computed rows and values some of them
 * print. addBands() picks the builder by report name, and attachRules() hooks print-time rules
 * onto elements by the names those builders gave them, so a renamed element loses its rule unless
 * both places change. The classes at the end wrap a machine dataset: they answer a few computed
 * fields themselves, such as part counts, maintenance levels and next dates, and most of them pass
 * other fields through to the machine's row.
 */
#include "reporting/reports/MachineListLayouts.h"

#include "reporting/reports/LayoutTexts.h"

#include "core/data/DisplayFormat.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"

#include <QLocale>

#include <algorithm>
#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using namespace elements;

// Gives the free functions here a tr() of the usual form, while the lookup still goes through the
// context named below.
QString tr(const char *text)
{
    return layoutText("reporting::MachineListLayouts", text);
}

// ListLayout::build() returns a whole new layout, so what has to survive from the old one is read
// here first: the orientation, and whether the varOd and memFiltr elements were present.
ListLayout::Options optionsOf(const ReportLayout &layout)
{
    return {layout.page.orientation, layout.element(u"varOd"_s) != nullptr,
            layout.element(u"memFiltr"_s) != nullptr};
}

void addMachineCount(ReportLayout &layout)
{
    // The summary is replaced as a whole, so this has to run after ListLayout::build(), and
    // changes to its elements have to come after this call. The rule's width follows the page, so
    // the orientation must be settled by then too.
    layout.summary.name = u"Summary"_s;
    layout.summary.height = 8;
    layout.summary.elements = {
        horizontalRule(0.5, layout.page.printableWidth()),
        label(u"lblCelkemStroju"_s, tr("CELKEM STROJŮ :"), QRectF(0, 2, 40, 5), true),
        aggregate(u"cntStroju"_s, AggregateKind::Count, {}, {}, QRectF(40, 2, 20, 5), true)};
}

void addToolList(ReportLayout &layout)
{
    layout = ListLayout::build(layout.name, layout.caption,
                               {{u"EvidCislo"_s, tr("Evidenční č."), 25},
                                {u"Nazev"_s, tr("Název"), 55},
                                {u"Hmotnost"_s, tr("Hmotnost formy"), 22, u"0.00"_s, rightAligned},
                                {u"KodStav"_s, tr("Kód stavu"), 18},
                                {u"KodStavNazevLookUp"_s, tr("Název stavu"), 35},
                                {u"DatCasPoh"_s, tr("Datum poh."), 22, u"dd.mm.yyyy"_s},
                                {u"ZapsalPoh"_s, tr("Zapsal poh."), 25},
                                {u"DuvodPoh"_s, tr("Důvod poh."), 30},
                                {u"PripojenK"_s, tr("PřipojenK"), 22},
                                {u"PripojenKjine"_s, tr("PřipojenK Jiné ev.č."), 22}},
                               optionsOf(layout));
    smallCaptions(layout.pageHeader);
    // The machine number's element keeps its old name, which stored layouts use.
    layout.detail.element(u"fldEvidCislo"_s)->name = u"ppDBText372"_s;
    // The rename above works only after the build, which names a column's element "fld" plus its
    // field. attachRules() finds the element under the new name to strike numbers out.
    addMachineCount(layout);
}

void addRiskList(ReportLayout &layout)
{
    layout = ListLayout::build(layout.name, layout.caption,
                               {{u"EvidCislo"_s, tr("Evidenční č."), 30},
                                {u"Nazev"_s, tr("Název"), 60},
                                {u"BodOdstavkyNazevLookUp"_s, tr("Bod odstávky"), 35},
                                {u"NaklStredNazevLookup"_s, tr("Středisko"), 35},
                                {u"Cena"_s, tr("Cena"), 25, u",0.00"_s, rightAligned}},
                               optionsOf(layout));
    ReportGroup risk;
    risk.name = u"grpRiziko"_s;
    risk.field = u"Riziko"_s;
    risk.keepTogether = true;
    risk.header.name = u"RizikoHeader"_s;
    risk.header.height = 7;
    risk.header.elements = {label(u"lblRiziko"_s, tr("Riziko"), QRectF(0, 1, 18, 5), true),
                            field(u"fldRiziko"_s, u"Riziko"_s, QRectF(19, 1, 30, 5), true)};
    // The group is put in after the build, since the assignment of the built layout would have
    // discarded it.
    layout.groups = {risk};
    addMachineCount(layout);
}

// A table under a level: its kind's professions or material.
std::shared_ptr<SubreportSpec> levelResources(const QString &source, const QString &title,
                                              const QString &code, const QString &quantity,
                                              const QString &quantityCaption)
{
    auto spec = std::make_shared<SubreportSpec>();
    spec->source = source;
    // The level's row supplies NazevDruhu through MachineLevels::value(), which leaves it blank
    // when the level's name is not among the known kinds. The rows to print are those whose IDprof
    // equals it.
    spec->masterFields = u"NazevDruhu"_s;
    spec->detailFields = u"IDprof"_s;
    spec->layout = std::make_shared<ReportLayout>();
    ReportLayout &sub = *spec->layout;
    // All names carry the source, so the two tables under one level do not collide: the code
    // columns become fldUprofeseKodProfs and fldUmatKodMat.
    sub.title.name = source + u"Title"_s;
    sub.title.height = 5.5;
    sub.title.elements = {label(u"lbl"_s + source, title, QRectF(15, 0.5, 40, 5), true),
                          label(u"lbl"_s + source + u"Mnozstvi"_s, quantityCaption,
                                QRectF(90, 0.5, 25, 5), true, rightAligned)};
    sub.detail.name = source + u"Detail"_s;
    sub.detail.height = 5;
    sub.detail.elements = {
        field(u"fld"_s + source + code, code, QRectF(55, 0, 30, 5)),
        formatted(u"fld"_s + source + quantity, quantity, QRectF(90, 0, 25, 5), u"0.00"_s)};
    return spec;
}

// A titled table of the machine's rows in a source linked by its number.
std::shared_ptr<SubreportSpec> cardTable(const QString &source, const QString &machineField,
                                         const QString &title,
                                         const std::vector<ListColumn> &columns)
{
    // The machine's side of the link is always EvidCislo, but the tables spell their own column
    // differently, EvidCisloStroje or EvidCisStroje, so the caller has to name it.
    return ListLayout::table(source, u"EvidCislo"_s, machineField, title, columns);
}

void addCard(ReportLayout &layout)
{
    ReportBand &detail = layout.detail;
    detail.name = u"Detail"_s;
    // QT_TR_NOOP only marks the captions for extraction; the translation happens in the loop
    // below, through tr(line.caption). The field doubles as the name of the value element, and the
    // caption gets the same name with "lbl" before it.
    const struct
    {
        const char *caption;
        const char *field;
    } lines[] = {
        {QT_TR_NOOP("Evidenční číslo"), "EvidCislo"},
        {QT_TR_NOOP("Název"), "Nazev"},
        {QT_TR_NOOP("Výrobní číslo"), "VyrCislo"},
        {QT_TR_NOOP("Výrobce"), "Vyrobce"},
        {QT_TR_NOOP("Nákl. středisko"), "NaklStredisko"},
        {QT_TR_NOOP("Bod odstávky"), "BodOdstavky"},
        {QT_TR_NOOP("Umístění"), "Umisteni"},
        {QT_TR_NOOP("Riziko"), "Riziko"},
        {QT_TR_NOOP("Datum instalace"), "DatumInstalace"},
        {QT_TR_NOOP("Údržba 1"), "NazevUdrzba1"},
        {QT_TR_NOOP("Údržba 2"), "NazevUdrzba2"},
        {QT_TR_NOOP("Údržba 3"), "NazevUdrzba3"},
        {QT_TR_NOOP("Údržba 4"), "NazevUdrzba4"},
        {QT_TR_NOOP("Údržba 5"), "NazevUdrzba5"},
    };
    double top = 0;
    for (const auto &line : lines) {
        detail.elements.push_back(label(u"lbl"_s + QString::fromLatin1(line.field),
                                        tr(line.caption), QRectF(0, top, 50, 5.5), true));
        detail.elements.push_back(field(QString::fromLatin1(line.field),
                                        QString::fromLatin1(line.field),
                                        QRectF(55, top, 130, 5.5)));
        top += 6;
    }
    // The fourteen lines at a step of 6 end at 84, so the band is 86 high. A line added to the
    // table moves this by itself.
    detail.height = top + 2;

    // A level, then its kind's professions and material.
    auto level = std::make_shared<SubreportSpec>();
    // The level's spec gets no link fields, unlike the tables nested in it: MachineLevels derives
    // its rows from numbered columns of the current machine row, such as NazevUdrzba1.
    level->source = u"StrojeUrovne"_s;
    level->layout = std::make_shared<ReportLayout>();
    ReportBand &line = level->layout->detail;
    line.name = u"UrovenDetail"_s;
    line.height = 12;
    line.elements = {label(u"lblUdrzba"_s, tr("Údržba"), QRectF(0, 1, 15, 5), true),
                     field(u"fldUroven"_s, u"Uroven"_s, QRectF(15, 1, 5, 5), true),
                     label(u"lblNazevUrovne"_s, tr("název"), QRectF(22, 1, 14, 5)),
                     field(u"fldNazevUrovne"_s, u"Nazev"_s, QRectF(36, 1, 50, 5), true),
                     label(u"lblInterval"_s, tr("interval"), QRectF(88, 1, 16, 5)),
                     field(u"fldInterval"_s, u"Interval"_s, QRectF(104, 1, 12, 5)),
                     label(u"lblPosledni"_s, tr("posl. "), QRectF(118, 1, 12, 5)),
                     formatted(u"fldPosledni"_s, u"Posledni"_s, QRectF(130, 1, 22, 5),
                               u"dd.mm.yyyy"_s, Qt::AlignLeft | Qt::AlignVCenter),
                     label(u"lblTolerance"_s, tr("tol.pole"), QRectF(22, 6.5, 16, 5)),
                     label(u"lblPred"_s, tr("před:"), QRectF(38, 6.5, 10, 5)),
                     field(u"fldPred"_s, u"Pred"_s, QRectF(48, 6.5, 10, 5)),
                     label(u"lblPo"_s, tr("po:"), QRectF(60, 6.5, 8, 5)),
                     field(u"fldPo"_s, u"Po"_s, QRectF(68, 6.5, 10, 5))};
    // These two hang on the level's band, not on the card's, so they are printed for each level
    // with that level's kind.
    line.subreports = {
        levelResources(u"Uprofese"_s, tr("Profese"), u"KodProfs"_s, u"Hodiny"_s, tr("Hodin")),
        levelResources(u"Umat"_s, tr("Materiál"), u"KodMat"_s, u"Mnozstvi"_s, tr("Množství"))};
    detail.subreports = {level,
                         cardTable(u"StrojePartneri"_s, u"EvidCisloStroje"_s, tr("Partneři :"),
                                   {{u"Kod"_s, tr("Kód"), 15},
                                    {u"Nazev"_s, tr("Název"), 45},
                                    {u"Ulice"_s, tr("Ulice"), 30},
                                    {u"Mesto"_s, tr("Město"), 25},
                                    {u"PSC"_s, tr("PSČ"), 13},
                                    {u"Zeme"_s, tr("Země"), 17},
                                    {u"Pozn"_s, tr("Pozn."), 40}}),
                         cardTable(u"StrojeDoc"_s, u"EvidCisloStroje"_s, tr("Dokumenty :"),
                                   {{u"FileName"_s, tr("Soubor"), 45},
                                    {u"FilePath"_s, tr("Cesta"), 80},
                                    {u"FilePopis"_s, tr("popis"), 60}}),
                         cardTable(u"StrojeExt"_s, u"EvidCisStroje"_s,
                                   tr("Rozšiřující údaje (Ext) :"),
                                   {{u"KodUdaje"_s, tr("Kód údaje"), 30},
                                    {u"NazevUdaje"_s, tr("Název údaje"), 60},
                                    {u"hStr40"_s, tr("Hodnota"), 70},
                                    {u"Format"_s, tr("Formát"), 25}})};
    // The value column keeps the element names of the stored layouts.
    ReportLayout &ext = *detail.subreports.back()->layout;
    // back() means the StrojeExt table, so that has to stay the last entry of the list above. The
    // table's elements are named "fld" plus source plus field, hence fldStrojeExthStr40; under its
    // new name attachRules() swaps in the value that fits the row's format.
    ext.detail.element(u"fldStrojeExthStr40"_s)->name = u"ppDBText587"_s;
    ext.detail.element(u"fldStrojeExtFormat"_s)->name = u"ppDBText591"_s;
}

// The machine list, in the register's order.
void addMachineList(ReportLayout &layout)
{
    layout = ListLayout::build(layout.name, layout.caption,
                               {{u"EvidCislo"_s, tr("Evidenční č."), 30},
                                {u"Nazev"_s, tr("Název"), 60},
                                {u"BodOdstavkyNazevLookUp"_s, tr("Bod odstávky"), 35},
                                {u"NaklStredNazevLookup"_s, tr("Středisko"), 35},
                                {u"Cena"_s, tr("Cena"), 25, u",0.00"_s, rightAligned}},
                               optionsOf(layout));
    addMachineCount(layout);
}

// Spare parts per machine.
void addPartsCount(ReportLayout &layout)
{
    // PocetDilu is no column of the machines: MachinePartCounts works it out for the current row.
    // The empty format leaves the count as plain digits.
    layout = ListLayout::build(layout.name, layout.caption,
                               {{u"EvidCislo"_s, tr("Evid.č."), 30},
                                {u"Nazev"_s, tr("Název"), 90},
                                {u"PocetDilu"_s, tr("Počet"), 25, {}, rightAligned}},
                               optionsOf(layout));
    addMachineCount(layout);
    // Both elements exist only once addMachineCount() has made them. The label changes its text
    // but keeps its name, while the count keeps its place and gets another name.
    layout.summary.element(u"lblCelkemStroju"_s)->text = tr("Celkem strojů :");
    layout.summary.element(u"cntStroju"_s)->name = u"ppPocetStrojuDily"_s;
}

} // namespace

// Per machine the last and the next date of each stepped level.
void addSteppedOverview(ReportLayout &layout)
{
    std::vector<ListColumn> columns = {{u"EvidCislo"_s, tr("Evidenční č."), 25},
                                       {u"Nazev"_s, tr("Název"), 50}};
    // Each level adds two columns of 20. Only the first has a caption; the second, DalsiN, is
    // answered by MachineNextDates and shares that caption through the line added further down.
    for (int level = 1; level <= MachineListLayouts::levels; ++level) {
        const QString n = QString::number(level);
        columns.push_back({u"DatumUdrzba"_s + n, tr("Údržba%1").arg(level), 20, u"dd.mm.yy"_s});
        columns.push_back({u"Dalsi"_s + n, {}, 20, u"dd.mm.yy"_s});
    }
    ListLayout::Options options = optionsOf(layout);
    // Set before the build, so that the header, the columns and later the summary rule are laid
    // out for the wide page.
    options.orientation = QPageLayout::Landscape;
    layout = ListLayout::build(layout.name, layout.caption, columns, options);
    // Under each level's caption: which of its two dates is which.
    const ReportElement *first = layout.pageHeader.element(u"lblSloupec_DatumUdrzba1"_s);
    // The bottom edge is copied out at once, because first points into the header's elements and
    // the push_back below may move them.
    const double top = first->rect.bottom();
    for (int level = 1; level <= MachineListLayouts::levels; ++level) {
        const QString n = QString::number(level);
        // Looked up afresh for each level for the same reason. The new label is 40 wide and so
        // spans both date columns of its level, 20 each.
        const double x = layout.pageHeader.element(u"lblSloupec_DatumUdrzba"_s + n)->rect.x();
        layout.pageHeader.elements.push_back(
            label(u"lblPoslDalsi"_s + n, tr("posl.      další"), QRectF(x, top, 40, 5)));
    }
    // The header's rule moves down by the height of the added line and the band grows by as much;
    // otherwise the rule would run through the new labels and the first row would start too high.
    layout.pageHeader.element(u"lnHlavicka"_s)->rect.translate(0, 5);
    layout.pageHeader.height += 5;
    addMachineCount(layout);
}

// A block a machine, kept on one page: its number, name, shutdown point,
// cost centre and photo with the photo's size.
void addPhotoList(ReportLayout &layout)
{
    // The left part holds the texts and the part from 105 on the photo. The photo ends at 40, its
    // size is printed from 41 to 46 and the closing rule lies at 47.5, just inside the band's 48.
    // Changing one of these heights means moving the others.
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 48;
    layout.detail.elements = {
        field(u"fldEvidCislo"_s, u"EvidCislo"_s, QRectF(0, 1, 35, 5), true),
        field(u"fldNazev"_s, u"Nazev"_s, QRectF(0, 7, 100, 5), true),
        label(u"lblBodOdstavky"_s, tr("Bod odstávky :"), QRectF(0, 14, 28, 5)),
        field(u"fldBodOdstavky"_s, u"BodOdstavkyNazevLookUp"_s, QRectF(28, 14, 72, 5)),
        label(u"lblStredisko"_s, tr("Středisko:"), QRectF(0, 20, 28, 5)),
        field(u"fldStredisko"_s, u"NaklStredNazevLookup"_s, QRectF(28, 20, 72, 5)),
        variable(u"ppVariable20"_s, QRectF(105, 41, 60, 5)),
        horizontalRule(47.5, layout.page.printableWidth())};
    ReportElement photo;
    photo.kind = ElementKind::Image;
    photo.name = u"imgFoto"_s;
    photo.field = u"Foto"_s;
    photo.rect = QRectF(105, 1, 60, 39);
    layout.detail.elements.push_back(photo);
    // The variable has no text of its own here; the rule in attachRules() fills it under this name
    // for each machine.
    layout.detail.element(u"ppVariable20"_s)->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    addMachineCount(layout);
}

// Three labels a row (the sheet's rows come from LabelRows), each with its
// number as a QR code beside it; the whole page is labels, without the frame.
void addLabels(ReportLayout &layout)
{
    // Name and caption are saved because the layout is then reset to its defaults, which drops the
    // title, the headers and the summary together.
    const QString name = layout.name;
    const QString caption = layout.caption;
    layout = ReportLayout{};
    layout.name = name;
    layout.caption = caption;
    layout.page.marginLeft = layout.page.marginRight = 0;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 30;
    // The width is divided from the full paper, which fits only because both side margins were set
    // to 0 above.
    const double labelWidth = layout.page.paperSize().width() / MachineListLayouts::labelsAcross;
    for (int slot = 1; slot <= MachineListLayouts::labelsAcross; ++slot) {
        // With paper 210 wide and three labels, a label is 70 wide. Slot 2 then starts at 72, its
        // texts are 38 wide and end at 110, and its code runs from 112 to 134, clear of slot 3,
        // which starts at 142.
        const double left = (slot - 1) * labelWidth + 2;
        // The slot's number is part of both the element's and the field's name, so one printed row
        // has to offer EvidCislo1, Nazev1 and so on up to the number of labels across.
        const QString n = QString::number(slot);
        ReportElement number = field(u"fldEvidCislo"_s + n, u"EvidCislo"_s + n,
                                     QRectF(left, 2, labelWidth - 32, 8), true);
        number.font.pointSize = 12;
        layout.detail.elements.push_back(number);
        ReportElement name =
            field(u"fldNazev"_s + n, u"Nazev"_s + n, QRectF(left, 11, labelWidth - 32, 14));
        name.font.pointSize = 8;
        layout.detail.elements.push_back(name);
        ReportElement code;
        code.kind = ElementKind::QrCode;
        code.name = u"qrEvidCislo"_s + n;
        code.field = u"EvidCislo"_s + n;
        code.rect = QRectF(left + labelWidth - 30, 2, 22, 22);
        layout.detail.elements.push_back(code);
    }
}

// The revision protocol: the heads of the revision in the title, a machine a
// line with its data and the boxes the reviser fills in by hand.
void addRevisionProtocol(ReportLayout &layout)
{
    const double width = layout.page.printableWidth();
    // The installation's logo at the title's right (MachinePrints gives it).
    ReportElement logo;
    logo.kind = ElementKind::Image;
    logo.name = u"imgLogo"_s;
    logo.field = u"Logo"_s;
    logo.rect = QRectF(width - 45, 0, 45, 15);
    layout.title.elements.push_back(logo);
    // At least 16, so that the logo, 15 high, ends above the line of revision heads that follows.
    layout.title.height = std::max(layout.title.height, 16.0);
    // The three heads share one line because the title's height, their top edge, stays unchanged
    // during the loop and grows only after it.
    for (const auto &[name, text, x] :
         {std::tuple{u"lblCisloRevize"_s, tr("Číslo revize 1)"), 0.0},
          std::tuple{u"lblDatumRevize"_s, tr("Stanovené datum revize"), 90.0},
          std::tuple{u"lblPoverenyPracovnik"_s, tr("Pověřený pracovník"), 180.0}})
        layout.title.elements.push_back(label(name, text, QRectF(x, layout.title.height, 85, 5)));
    layout.title.height += 7;

    struct Column
    {
        QString field;
        QString caption;
        double width;
        QString format;
    };
    // An empty field means a box to fill in by hand: it gets a caption and a rule but no value.
    // Width 0 takes what is left, so that column has to stay last. The others add up to 247, which
    // leaves 30 on a printable width of 277.
    const std::vector<Column> columns = {
        {u"EvidCislo"_s, tr("Evidenční číslo"), 22, {}},
        {u"Umisteni"_s, tr("Umístění"), 18, {}},
        {u"Nazev"_s, tr("Název spotřebiče"), 28, {}},
        {u"Vyrobce"_s, tr("Výrobce"), 18, {}},
        {u"Str02"_s, tr("Typové označení"), 18, {}},
        {u"VyrCislo"_s, tr("Výrobní číslo"), 18, {}},
        {u"DatumVyroby"_s, tr("Rok výroby"), 19, u"dd.mm.yyyy"_s},
        {{}, tr("Zařazení"), 15, {}},
        {{}, tr("Naměřené hodnoty"), 18, {}},
        {{}, tr("Fyzická prohlídka"), 17, {}},
        {{}, tr("Celkové vyhodnocení revizní prohlídky 3)"), 26, {}},
        {{}, tr("Datum revize"), 15, {}},
        {{}, tr("Datum příští revize"), 15, {}},
        {{}, tr("Podpis pověřeného pracovníka"), 0, {}}}; // the rest of the line
    // Kept as the fixed top edge of the captions, since they go below whatever the header already
    // holds; the header's height itself is raised only after the loop.
    const double top = layout.pageHeader.height;
    layout.detail.name = u"Detail"_s;
    layout.detail.height = 11;
    double x = 0;
    // Taken by value, as the last column's width is worked out in the copy while the table stays
    // constant.
    for (Column column : columns) {
        if (column.width == 0)
            column.width = width - x;
        // The name holds the column's left edge: lblSloupec0, lblSloupec22, lblSloupec40 and so
        // on. A changed width therefore renames the captions and rules of all columns to its
        // right.
        ReportElement caption = label(u"lblSloupec"_s + QString::number(int(x)), column.caption,
                                      QRectF(x, top, column.width - 0.5, 14), true);
        caption.kind = ElementKind::Memo;
        layout.pageHeader.elements.push_back(caption);
        if (!column.field.isEmpty())
            layout.detail.elements.push_back(column.format.isEmpty()
                                                 ? field(u"fld"_s + column.field, column.field,
                                                         QRectF(x, 0.5, column.width - 0.5, 5))
                                                 : formatted(u"fld"_s + column.field, column.field,
                                                             QRectF(x, 0.5, column.width - 0.5, 5),
                                                             column.format,
                                                             Qt::AlignLeft | Qt::AlignVCenter));
        // The boxes to fill in: a rule before each column.
        ReportElement rule;
        rule.kind = ElementKind::Line;
        rule.name = u"linSloupec"_s + QString::number(int(x));
        rule.rect = QRectF(x, 0, 0.2, layout.detail.height);
        layout.detail.elements.push_back(rule);
        x += column.width;
    }
    // The other number goes on the row's second line under EvidCislo, in the first column: 21.5 is
    // that column's 22 less the gap of 0.5. This is why the detail is 11 high although the values
    // take only 5.
    layout.detail.elements.push_back(
        field(u"fldJineEvidCislo"_s, u"JineEvidCislo"_s, QRectF(0, 5.5, 21.5, 5)));
    layout.detail.elements.push_back(horizontalRule(layout.detail.height - 0.2, width));
    layout.pageHeader.elements.push_back(horizontalRule(top + 14.5, width));
    // The captions take 14, the rule follows at 14.5, and the band closes at 15 below the old
    // height.
    layout.pageHeader.height = top + 15;
    // Comes after the loop, because it works on the elements the header holds when it is called.
    smallCaptions(layout.pageHeader, 6);
    addMachineCount(layout);
}

bool MachineListLayouts::addBands(const QString &report, ReportLayout &layout)
{
    // Names are compared exactly, including case. An unknown report gives false and leaves the
    // layout untouched, so the caller can tell that no builder here took it.
    if (report == u"rSeznamS")
        addMachineList(layout);
    else if (report == u"rDilyS")
        addPartsCount(layout);
    else if (report == u"rKartaS")
        addCard(layout);
    else if (report == u"rSeznamN")
        addToolList(layout);
    else if (report == u"rStrojeDleRiz")
        addRiskList(layout);
    else if (report == u"rStrojeU")
        addSteppedOverview(layout);
    else if (report == u"rSeznamSfoto")
        addPhotoList(layout);
    else if (report == u"rEtiketyS")
        addLabels(layout);
    else if (report == u"rRevizeElektro")
        addRevisionProtocol(layout);
    else
        return false;
    return true;
}

void MachineListLayouts::attachRules(const QString &report, Report &printed)
{
    // "Velikost 12.5 kB": the stored photo's size.
    if (report == u"rSeznamSfoto")
        printed.events.beforeElement.insert(
            u"ppVariable20"_s, [](BandPrint &band, ElementPrint &e) {
                // The size is that of the stored bytes, not of the picture: 12800 bytes give 12.5,
                // written with the decimal sign of the default locale. A machine without a photo
                // prints no size at all, instead of 0.0 kB.
                const QByteArray photo = band.value(u"Foto"_s).toByteArray();
                e.text = photo.isEmpty() ? QString()
                                         : tr("Velikost ")
                        + QLocale().toString(photo.size() / 1024.0, 'f', 1) + u" kB"_s;
            });
    // An extended value prints the field its format keeps it in; a format
    // of no other kind the text field.
    if (report == u"rKartaS")
        printed.events.beforeElement.insert(u"ppDBText587"_s, [](BandPrint &band, ElementPrint &e) {
            // The layout's column is bound to hStr40, so a format missing from the table leaves
            // the loop without touching the element and that text stands. The format names are
            // matched exactly, including case.
            const QString format = band.value(u"Format"_s).toString();
            const QString fields[][2] = {{u"Num"_s, u"hNum"_s},   {u"Boolean"_s, u"hBool"_s},
                                         {u"Date"_s, u"hDate"_s}, {u"String40"_s, u"hStr40"_s},
                                         {u"Memo"_s, u"hMemo"_s}, {u"Link"_s, u"hLink"_s}};
            for (const auto &[name, source] : fields) {
                if (format != name)
                    continue;
                const QVariant value = band.value(source);
                // Value and text are both replaced, so that neither still belongs to hStr40. A
                // null value has its text cleared first of all, since the conversions below would
                // turn it into 0 or "Ne".
                e.value = value;
                if (value.isNull())
                    e.text.clear();
                else if (source == u"hNum")
                    e.text = QLocale().toString(value.toDouble(), 'g', 15);
                else if (source == u"hBool")
                    e.text = value.toBool() ? tr("Ano") : tr("Ne");
                else if (source == u"hDate")
                    e.text = value.toDate().toString(u"dd.MM.yyyy"_s);
                else
                    e.text = value.toString();
            }
        });
    // The name leads to its count with a dotted line; the column cuts it.
    if (report == u"rDilyS")
        printed.events.beforeElement.insert(u"fldNazev"_s, [](BandPrint &, ElementPrint &e) {
            e.text += u' ' + QString(160, u'.');
        });
    if (report == u"rSeznamN")
        printed.events.beforeElement.insert(u"ppDBText372"_s, [](BandPrint &band, ElementPrint &e) {
            // A null JeNastroj counts as false here, so such a machine's number is struck out as
            // well.
            e.font.strikeOut = !band.value(u"JeNastroj"_s).toBool();
        });
}

int MachinePartCounts::count() const
{
    // A machine with no entry in the counts gives 0, the default of value(), and so passes for one
    // without parts.
    return m_counts.value(m_machines.value(u"EvidCislo"_s).toString());
}

void MachinePartCounts::skip()
{
    // Stops at the first machine without parts, or at the end. With counts of 3, 0 and 2 it goes
    // to the second machine, and called again from the third it runs to the end. eof() is tested
    // before count(), so no row is read past the end. Without the flag nothing moves.
    while (m_withoutPartsOnly && !m_machines.eof() && count() > 0)
        m_machines.next();
}

QVariant MachinePartCounts::value(const QString &field) const
{
    return field == u"PocetDilu" ? QVariant(count()) : m_machines.value(field);
}

QString MachinePartCounts::displayText(const QString &field, const QString &format) const
{
    // The count has to be handled here as well as in value(), as the machine dataset would
    // otherwise be asked for it. The format is not applied to it.
    return field == u"PocetDilu" ? QString::number(count()) : m_machines.displayText(field, format);
}

void MachineLevels::first()
{
    // Levels count from 1, like the numbered columns. The first one may be unused, so the cursor
    // moves on to a named level before anything is read.
    m_level = 1;
    skipEmpty();
}

void MachineLevels::next()
{
    ++m_level;
    skipEmpty();
}

void MachineLevels::skipEmpty()
{
    // A level exists only if its name is filled in. With names in NazevUdrzba1 and NazevUdrzba3
    // alone, the rows are levels 1 and 3, and Uroven prints 3 for the second row. The end is
    // tested first, so no column beyond the last level is asked for.
    while (!eof() && m_machine.value(u"NazevUdrzba%1"_s.arg(m_level)).toString().isEmpty())
        ++m_level;
}

QVariant MachineLevels::value(const QString &field) const
{
    const int n = m_level;
    if (field == u"Uroven")
        return n;
    // Each field maps to the machine's column with the current level's number in it: on level 3
    // Posledni reads DatumUdrzba3, and Pred and Po read T3e and T3o. An unknown field gives an
    // invalid value.
    const QString name = m_machine.value(u"NazevUdrzba%1"_s.arg(n)).toString();
    if (field == u"Nazev")
        return name;
    // Nazev shows the level's name in any case, but this link field carries it only when such a
    // kind exists.
    if (field == u"NazevDruhu")
        return m_kinds.contains(name) ? QVariant(name) : QVariant(QString());
    if (field == u"Interval")
        return m_machine.value(u"Interval%1"_s.arg(n));
    if (field == u"Posledni")
        return m_machine.value(u"DatumUdrzba%1"_s.arg(n));
    if (field == u"Pred")
        return m_machine.value(u"T%1e"_s.arg(n));
    if (field == u"Po")
        return m_machine.value(u"T%1o"_s.arg(n));
    return {};
}

QString MachineLevels::displayText(const QString &field, const QString &format) const
{
    const QVariant v = value(field);
    // The type comes from the value itself, so only a QDateTime, such as the last date, is
    // formatted as a date; the level, the interval and the names go out as strings.
    const auto type = v.typeId() == QMetaType::QDateTime ? core::schema::FieldType::DateTime
                                                         : core::schema::FieldType::String;
    return core::data::formatValue(v, type, format);
}

int MachineNextDates::levelOf(const QString &field)
{
    // "Dalsi3" gives 3, in upper or lower case alike. "Dalsi", "Dalsi0", "DalsiX" and a number
    // above the last level give 0, which callers take as a field of the machine dataset.
    if (!field.startsWith(u"Dalsi"_s, Qt::CaseInsensitive))
        return 0;
    bool number = false;
    const int level = field.mid(5).toInt(&number);
    return number && level >= 1 && level <= MachineListLayouts::levels ? level : 0;
}

QVariant MachineNextDates::value(const QString &field) const
{
    const int level = levelOf(field);
    if (level == 0)
        return m_machines.value(field);
    // Both lookups fall back to a default, so a machine or level without a date ends as an invalid
    // QDateTime and is returned as a null value. The level is used as it is, without subtracting
    // one.
    const QDateTime next = m_dates.value(m_machines.value(u"EvidCislo"_s).toString()).value(level);
    return next.isValid() ? QVariant(next) : QVariant();
}

QString MachineNextDates::displayText(const QString &field, const QString &format) const
{
    if (levelOf(field) == 0)
        return m_machines.displayText(field, format);
    // The type is fixed rather than taken from the value, so a missing date is still handled as a
    // date and not as a string.
    return core::data::formatValue(value(field), core::schema::FieldType::DateTime, format);
}

} // namespace reporting

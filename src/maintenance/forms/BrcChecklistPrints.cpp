/*
 * Builds the printed checklist from one static table of lines, each with a wording per page
 * variant, and hands it to the reporting services together with a row source. The layout walks the
 * table top to bottom, leaves out lines without text for the variant and places the rest by a
 * running y position. A filled print reads a dataset through ChecklistData, a blank one reads
 * BlankRow, and both use the same layout under different keys. The row sources live only for the
 * length of a print, so every print method detaches its data from the report before it returns.
 * The list of worker rows takes a separate way, with an ordinary list layout that is registered
 * once.
 */
#include "maintenance/forms/BrcChecklistPrints.h"

#include "core/data/Dataset.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using Kind = BrcChecklistPrints::Kind;
using reporting::ElementKind;
using reporting::ReportElement;
namespace elements = reporting::elements;

// Has to equal the context written in the QT_TRANSLATE_NOOP marks below: Qt finds a translation by
// context and source text together, and with another context translate() would hand back the
// source text.
constexpr const char *formContext = "maintenance::TfrmDotazBRC";
// The "NE" box of a question reads its field under this suffix.
const QString noSuffix = u"_NE"_s;

// The order of the rows is the order on paper. The three texts are the Czech, two-part and Slovak
// wording, and nullptr takes the line off that page. So "1. Druh práce:" prints once on each page:
// from TypPr on the Czech one, from NazTypPr on the other two. The field name also ends up in the
// names of the layout's elements, so a field listed twice would give two elements one name.
const BrcChecklistPrints::Line checklistLines[] = {
    {"Jmeno", Kind::Value, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Jméno:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Jméno:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Meno:")},
    {"Datum", Kind::Value, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Datum:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Datum:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Dátum:")},
    {"CasOd", Kind::Value, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Čas od:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Čas od:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Čas od:")},
    {"CasDo", Kind::Value, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "do:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "do:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "do:")},
    // The two-part and the Slovak page name the kind of work, never choose it.
    {"TypPr", Kind::Value, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "1. Druh práce:"),
     nullptr, nullptr},
    {"NazTypPr", Kind::Value, nullptr,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "1. Druh práce:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "1. Druh práce:")},
    {"JeMazivo", Kind::YesNo, nullptr,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "1a. Použití maziva? (Druh použitého maziva)"),
     nullptr},
    {"Mazivo", Kind::Value,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "1a. Druh použitého maziva:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Druh použitého maziva:"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "1a. Druh použitého maziva:")},
    {"JeOdstrSouc", Kind::YesNo,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "2a. Byly odstraněny nějaké součásti?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "2a. Byly odstraněny nějaké součásti?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "2a. Boli odstránené nejaké súčiastky?")},
    {"JeDolozOdstr", Kind::YesNo,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "2b. Můžete doložit všechny odstraněné součásti?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "2b. Můžete doložit všechny odstraněné součásti?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "2b. Môžete doložiť všetky odstránené súčiastky?")},
    {"JeDolozNaradi", Kind::YesNo,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "3. Můžete doložit všechno použité nářadí? Tzn., že vše co máte ve své "
                       "odpovědnosti, máte u sebe?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "3. Můžete doložit všechno použité nářadí? Tzn., že vše co máte ve své "
                       "odpovědnosti, máte u sebe?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "3. Môžete doložiť všetko použité náradie? Tzn., že všetko náradie, za "
                       "ktoré ste zodpovený máte u seba?")},
    {"JePracSSklem", Kind::YesNo,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "4a. Pracovali jste se sklem?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "4a. Pracovali jste se sklem nebo tříštivým materiálem?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "4a. Pracovali ste zo sklom?")},
    {"JeRozbSklo", Kind::YesNo,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "4b. Došlo k rozbití skla?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "4b. Došlo k rozbití skla nebo tříštivého materiálu?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "4b. Došlo k rozbitiu skla?")},
    {"JePracUkl", Kind::YesNo,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "5. Bylo pracoviště po ukončení činnosti zcela uklizeno?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "5. Bylo pracoviště po ukončení činnosti zcela uklizeno?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "5. Bolo pracovisko po ukončení práce dôkladne upratané?")},
    {"JeDesGalox", Kind::Option,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "5a. P3 Alcodes (utěrky z Job boxů)"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "5a. P3 Alcodes (utěrky z Job boxů)"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "5a. Bola vykonaná údržba tých častí technologického zariadenia, ktoré "
                       "prichádzajú do priameho  styku s fóliou ?")},
    {"JeDesSRC2", Kind::Option,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "SRC 50 2-5% (pěnivý zás.des.prostředek)"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "alkoholová dezinfekce"), nullptr},
    {"JeDesSintex3", Kind::Option, nullptr,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "dle hygienického plánu"), nullptr},
    {"JeDesSintex2", Kind::Option, nullptr,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "CIP zařízení"), nullptr},
    {"JeDesSRC3", Kind::Option, nullptr, QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "jiné"),
     nullptr},
    {"DesSRC", Kind::Value,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "Použitá aplikační koncentrace:"), nullptr,
     nullptr},
    {"KontrOsLookUp", Kind::Value,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "6. Kontroloval někdo z odpovědných pracovníků provedenou práci? Kdo?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "6. Kontroloval někdo z odpovědných pracovníků provedenou práci? Kdo?"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "6. Kontrola prevedenej práce (poriadku)? Kontroloval")},
    {"Poznamka", Kind::Value,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "7. Dodatečné poznámky / připomínky"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "7. Dodatečné poznámky / připomínky"),
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC", "7. Poznámky / pripomienky")},
};

// What to do on an answer that calls for it, under its question.
struct Note
{
    // Matches Line::field of the question the note belongs to; note() compares the characters, not
    // the pointers.
    const char *field;
    // The three wordings stand in the same order as in Line; a null one means that this page shows
    // no note for the question.
    const char *czech;
    const char *twoPart;
    const char *slovak;
};

// Shared by the two questions about removed parts and tools on the Czech page, so a change of
// wording here changes both notes.
const char *const physicalHazard = QT_TRANSLATE_NOOP(
    "maintenance::TfrmDotazBRC",
    "Pokud ne, postupujte dle pracovního pokynu: \"Ohlašování zvýšeného rizika porušení "
    "zvládnutého stavu fyzikálního nebezpečí \".");
const char *const physicalHazardDirective = QT_TRANSLATE_NOOP(
    "maintenance::TfrmDotazBRC", "Pokud ne, postupujte dle směrnice \"Fyzikální nebezpečí\"");
const char *const tellTheHead =
    QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                      "Pokiaľ nie, oznámte to príslušnému vedúcemu odd., ktorý prijme vhodné "
                      "opatrenia na zabránenie prípadnej fyzikálnej kontaminácie.");

// Holds at most one entry for a field, as note() stops at the first match. The printed layout
// doesn't read this table; the notes are reached through note() alone.
const Note checklistNotes[] = {
    {"JeDolozOdstr", physicalHazard, physicalHazardDirective, tellTheHead},
    {"JeDolozNaradi", physicalHazard, physicalHazardDirective, tellTheHead},
    {"JeRozbSklo",
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "Pokud ano, postupujte dle pokynu: \"Pracovní postup v případě rozbití "
                       "skla a tříštivých materiálů\"."),
     physicalHazardDirective,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "Pokiaľ áno, oznámte to príslušnému vedúcemu odd., ktorý prijme vhodné "
                       "opatrenia na zabránenie prípadnej fyzikálnej kontaminácie.")},
    {"JePracUkl",
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "Pokud ne, postupujte dle pokynu: \"Mytí a sanitace technologického "
                       "zařízení po údržbě\"."),
     nullptr, nullptr},
    {"JeDesGalox", nullptr, nullptr,
     QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                       "Pokiaľ áno, vykonajte hygienické čistenie (utierky)")},
};

// The tables hold only marked source texts, so the translation happens here at the time of the
// call and follows the translators installed at that moment.
QString translated(const char *text)
{
    return QCoreApplication::translate(formContext, text);
}

// A checklist's row for the print: the "NE" box of each question is ticked
// by anything but a true answer.
class ChecklistData final : public reporting::ReportData
{
public:
    // Wraps the caller's dataset by reference, so the dataset has to outlive this object; moving
    // the rows moves through that wrapper.
    explicit ChecklistData(core::data::Dataset &checklist)
        : m_rows(checklist)
    {
    }

    void first() override { m_rows.first(); }
    void next() override { m_rows.next(); }
    bool eof() const override { return m_rows.eof(); }
    int row() const override { return m_rows.row(); }
    void seek(int row) override { m_rows.seek(row); }
    QVariant value(const QString &field) const override
    {
        // For example "JeRozbSklo_NE" loses its last three characters and reads "JeRozbSklo". A
        // stored true gives false here; a stored false or a null gives true, since toBool() of a
        // null is false. An unanswered question therefore prints as "NE". No real field of the
        // checklist may end in this suffix, or its value would come out negated.
        if (field.endsWith(noSuffix))
            return !m_rows.value(field.chopped(noSuffix.size())).toBool();
        return m_rows.value(field);
    }
    QString displayText(const QString &field, const QString &format) const override
    {
        // The suffix is not resolved here: the layout gives suffixed names to check boxes only,
        // while texts use the plain field names.
        return m_rows.displayText(field, format);
    }

private:
    reporting::DatasetReportData m_rows;
};

// One row without values: a checklist to fill by hand.
class BlankRow final : public reporting::ReportData
{
public:
    // The position is the whole state: 0 is the single row, anything above is the end. After
    // first() one next() makes eof() true, so a report that loops over the rows prints one
    // checklist.
    void first() override { m_at = 0; }
    void next() override { ++m_at; }
    bool eof() const override { return m_at > 0; }
    int row() const override { return m_at; }
    void seek(int row) override { m_at = row; }
    // Answers the suffixed names with an empty value as well. A ChecklistData without answers
    // would negate the missing values and tick every "NE", which is why the blank print has a row
    // source of its own.
    QVariant value(const QString &) const override { return {}; }
    QString displayText(const QString &, const QString &) const override { return {}; }

private:
    int m_at = 0;
};

// Starts from a plain label and changes its kind and alignment. Aligning to the top keeps the
// first line of a tall caption level with the boxes, which start at the same y.
ReportElement memo(const QString &name, const QString &text, const QRectF &rect)
{
    ReportElement e = elements::label(name, text, rect);
    e.kind = ElementKind::Memo;
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

// Carries no text; the caption is a separate element beside it. The field may be a suffixed name,
// which ChecklistData resolves.
ReportElement box(const QString &name, const QString &field, const QRectF &rect)
{
    ReportElement e;
    e.kind = ElementKind::CheckBox;
    e.name = name;
    e.field = field;
    e.rect = rect;
    return e;
}

} // namespace

// The view points to a static table, so it stays valid for the whole run and may be kept by the
// caller.
std::span<const BrcChecklistPrints::Line> BrcChecklistPrints::lines()
{
    return checklistLines;
}

const char *BrcChecklistPrints::text(const Line &line, Variant variant)
{
    // Slovak is tested first, then two-part, so a variant with both flags set gets the Slovak
    // page. A missing text is returned as null and isn't replaced by the Czech one, because null
    // is what leaves the line out. The foam wording is reached on the Czech page only: with
    // twoPart and foam both set, JeDesSRC2 still reads "alkoholová dezinfekce".
    if (variant.slovak)
        return line.slovak;
    if (variant.twoPart)
        return line.twoPart;
    // One installation's foam disinfectant stands in for SRC 50.
    if (variant.foam && qstrcmp(line.field, "JeDesSRC2") == 0)
        return QT_TRANSLATE_NOOP("maintenance::TfrmDotazBRC",
                                 "FOAM CL-K52 3-4% (pěnivý zás.des.prostředek)");
    return line.czech;
}

const char *BrcChecklistPrints::note(const Line &line, Variant variant)
{
    // Uses the same precedence as text(). A question without an entry and an entry without a text
    // for this page both give null, so the caller needs one test.
    for (const Note &note : checklistNotes)
        if (qstrcmp(note.field, line.field) == 0)
            return variant.slovak ? note.slovak : variant.twoPart ? note.twoPart : note.czech;
    return nullptr;
}

BrcChecklistPrints::Kind BrcChecklistPrints::kind(const Line &line, Variant variant)
{
    // The Slovak text of this line is a real question and needs both boxes. Left as an Option it
    // would get a single box and bring the 5a heading onto the Slovak page, which has no other
    // option lines.
    if (variant.slovak && qstrcmp(line.field, "JeDesGalox") == 0)
        return Kind::YesNo;
    return line.kind;
}

BrcChecklistPrints::Variant
BrcChecklistPrints::Variant::installed(const core::modules::TDMdiag &diag)
{
    const auto &installations = diag.installations();
    Variant variant;
    // Decided first because the two-part flag depends on it: an installation that matches both
    // settings gets the Slovak page, and the two flags are not set together.
    variant.slovak = diag.isInstallation(installations.questionnaireLubricant);
    // The installations whose lower part someone else fills ask in two parts.
    variant.twoPart = !variant.slovak && diag.isInstallation(installations.questionnaireFiller);
    // Set independently of the other two, but it changes a text only when both of them are false.
    variant.foam = diag.isInstallation(installations.questionnaireFoam);
    return variant;
}

// The variant is fixed for the life of the object and applies to each checklist it prints. The
// services are held by reference and have to outlive it.
BrcChecklistPrints::BrcChecklistPrints(reporting::ReportingServices &services, Variant variant)
    : m_services(services)
    , m_variant(variant)
{
}

// Places everything in the detail band at absolute positions, so one row of data gives one
// complete checklist. The key only names the layout; the content depends on the variant alone,
// which lets the filled and the blank print share it.
reporting::ReportLayout BrcChecklistPrints::checklistLayout(const QString &key, Variant variant)
{
    reporting::ReportLayout layout;
    layout.name = key;
    layout.caption = variant.slovak
        ? tr("Kontrolný dotazník zápisu údržby technologického zariadenia")
        : tr("Kontrolní dotazník zápisu údržby technologického zařízení");
    reporting::ListLayout::addFrame(layout, {});
    // The right-hand positions below are counted back from this width, so the answer boxes follow
    // the page's margins.
    const double width = layout.page.printableWidth();
    reporting::ReportBand &detail = layout.detail;
    detail.name = u"Detail"_s;
    auto &items = detail.elements;
    const QString yes = variant.slovak ? tr("ÁNO") : tr("ANO");
    const QString no = variant.slovak ? tr("NIE") : tr("NE");

    // The machine with its name and the kind of the maintenance.
    items.push_back(elements::label(u"lblStroj"_s, tr("Stroj:"), QRectF(0, 0, 30, 5), true));
    items.push_back(elements::field(u"fldIDstroje"_s, u"IDstroje"_s, QRectF(30, 0, 35, 5), true));
    items.push_back(
        elements::field(u"fldStrojNazev"_s, u"StrojNazevLookUp"_s, QRectF(65, 0, width - 65, 5)));
    items.push_back(
        elements::label(u"lblDruhUdrzby"_s, tr("Druh údržby:"), QRectF(0, 6, 30, 5), true));
    items.push_back(elements::field(u"fldIDprof"_s, u"IDprof"_s, QRectF(30, 6, 60, 5)));
    items.push_back(elements::label(u"lblCelkCas"_s, tr("Celkem hodin:"), QRectF(100, 6, 30, 5)));
    items.push_back(
        elements::formatted(u"fldCelkCas"_s, u"CelkCas"_s, QRectF(130, 6, 20, 5), u"0.00"_s));
    // The two header rows take up 0 to 5 and 6 to 11; the questions start below them with a gap of
    // 3.
    double y = 14;
    bool optionsHeaded = false;
    for (const Line &line : lines()) {
        // A line without text is skipped before y moves, so it leaves no gap on the page.
        const char *source = text(line, variant);
        if (!source)
            continue;
        const QString field = QString::fromLatin1(line.field);
        const QString caption = translated(source);
        // Measured on the translated caption, since a translation can be longer than its source.
        // "4a. Pracovali jste se sklem?" gets 6, while question 3 about the tools has more than 80
        // characters and gets 10.
        const double height = caption.size() > 80 ? 10 : 6;
        switch (kind(line, variant)) {
        case Kind::YesNo:
            // The caption stops 50 short of the right edge to make room for the pair of boxes.
            // With a width of 190 the caption ends at 140, the "ANO" box starts at 145 with its
            // label at 150, and the "NE" box at 165 with its label at 170.
            items.push_back(memo(u"lbl"_s + field, caption, QRectF(0, y, width - 50, height)));
            items.push_back(box(u"chk"_s + field, field, QRectF(width - 45, y, 4, 4)));
            items.push_back(
                elements::label(u"lblAno"_s + field, yes, QRectF(width - 40, y, 12, 4)));
            // Reads the same stored answer through the suffixed name, which ChecklistData negates,
            // so on a filled checklist exactly one box of the pair is ticked.
            items.push_back(
                box(u"chk"_s + field + noSuffix, field + noSuffix, QRectF(width - 25, y, 4, 4)));
            items.push_back(elements::label(u"lblNe"_s + field, no, QRectF(width - 20, y, 12, 4)));
            break;
        case Kind::Option:
            if (!optionsHeaded) {
                // The options of part 5a under their question.
                optionsHeaded = true;
                // Tied to the first option the page shows and not to a certain field, so it stays
                // in front even if the first option is left out. With y at 100 the heading stands
                // at 100 and the first option moves to 106.
                const QString heading = variant.twoPart
                    ? tr("5a. Použitý sanitační prostředek po provedené údržbě:")
                    : tr("5a. Použitý desinfekční prostředek a použitá aplikační koncentrace po "
                         "provedené údržbě");
                items.push_back(memo(u"lbl5a"_s, heading, QRectF(0, y, width, 6)));
                y += 6;
            }
            // An option has no "NE" counterpart, so on paper a false value and a missing one look
            // the same.
            items.push_back(box(u"chk"_s + field, field, QRectF(5, y, 4, 4)));
            items.push_back(memo(u"lbl"_s + field, caption, QRectF(11, y, width - 11, height)));
            break;
        case Kind::Value:
            items.push_back(memo(u"lbl"_s + field, caption, QRectF(0, y, 75, height)));
            // The Czech checklist asks who checked without answering it.
            if (field == u"KontrOsLookUp"_s && !variant.slovak && !variant.twoPart)
                break;
            // This declaration is allowed in the switch without braces only because no case label
            // follows it. A case added below would jump over its initialisation and not compile.
            ReportElement value =
                elements::field(u"fld"_s + field, field, QRectF(75, y, width - 75, height));
            // The remark gets the full width under its caption instead of the column beside it.
            // With y at 200 and a height of 6 the text takes 206 to 221; y grows by 15 here and by
            // 6 after the switch, so the next line starts at 221.
            if (field == u"Poznamka"_s) {
                value.kind = ElementKind::Memo;
                value.rect = QRectF(0, y + height, width, 15);
                value.alignment = Qt::AlignLeft | Qt::AlignTop;
                y += 15;
            }
            items.push_back(value);
            // The Slovak page adds CasVypl on a second row in the same column. y moves first so
            // that the field lands under the checker; the step after the switch then accounts for
            // this second row.
            if (field == u"KontrOsLookUp"_s && variant.slovak) {
                y += height;
                items.push_back(elements::field(u"fldCasVypl"_s, u"CasVypl"_s,
                                                QRectF(75, y, width - 75, height)));
            }
            break;
        }
        // Reached by every kind, also by the Czech KontrOsLookUp line that leaves the switch
        // early, so its caption keeps its own row.
        y += height;
    }
    y += 10;
    items.push_back(elements::horizontalRule(y, 60));
    items.push_back(elements::label(u"lblPodpis"_s, tr("podpis"), QRectF(0, y + 1, 60, 5)));
    // Set last, because the height depends on how many lines the variant shows. The signature
    // label ends at y + 6, which leaves 2 below it.
    detail.height = y + 8;
    return layout;
}

reporting::Report &BrcChecklistPrints::checklistReport(const QString &key)
{
    // Built afresh for each print, since the page follows the installation's
    // settings; a user's stored layout under the key still takes its place.
    return m_services.frmTisky().registerReport(key, checklistLayout(key, m_variant));
}

void BrcChecklistPrints::printChecklist(core::data::Dataset &checklist)
{
    // Only the language picks the key: the plain, the two-part and the foam page share the Czech
    // one, so the layout under it has to be built for the current variant.
    reporting::Report &report = checklistReport(m_variant.slovak ? slovakKey : checklistKey);
    ChecklistData data(checklist);
    report.setData(&data);
    // The report stays registered after this method, while data is a local. Without the guard the
    // report would keep a pointer to a destroyed object, also when print() throws. It is declared
    // after data on purpose, as locals are destroyed in reverse order and the detaching has to
    // come first.
    const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &report;
    m_services.print(job);
}

void BrcChecklistPrints::printBlank()
{
    // Has keys of its own, so a layout that a user stores for the blank checklist is separate from
    // the one for the filled checklist.
    reporting::Report &report = checklistReport(m_variant.slovak ? blankSlovakKey : blankKey);
    BlankRow data;
    report.setData(&data);
    // Needed for the same reason as in printChecklist, and again declared after the data it
    // detaches.
    const auto detach = qScopeGuard([&report] { report.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &report;
    m_services.print(job);
}

void BrcChecklistPrints::printList(core::data::Dataset &workerRows)
{
    // Unlike the checklists, these columns don't depend on the installation, so a report already
    // registered under the key is used as it is and the layout is built only the first time.
    reporting::Report *report = m_services.frmTisky().reportForKey(listKey);
    if (!report)
        report = &m_services.frmTisky().registerReport(
            listKey,
            reporting::ListLayout::build(
                listKey, tr("Seznam údržeb BRC"),
                {{u"Datum"_s, tr("Datum"), 20},
                 {u"IDstroje"_s, tr("Evid.č.stroje"), 25},
                 {u"NazevStrojeLookUp"_s, tr("Název"), 45},
                 {u"IDprof"_s, tr("Druh údržby"), 25},
                 {u"ProfPC"_s, tr("PC"), 10, {}, elements::rightAligned},
                 {u"OsobniCislo"_s, tr("Osobní č."), 15, {}, elements::rightAligned},
                 {u"PrijmeniLookUp"_s, tr("Příjmení"), 30},
                 {u"JeDotazBRC"_s, tr("BRC"), 10}},
                {.filter = true}));
    // Reads the worker rows directly; the list has no "NE" boxes, so the negating ChecklistData is
    // not needed.
    reporting::DatasetReportData data(workerRows);
    report->setData(&data);
    const auto detach = qScopeGuard([report] { report->setData(nullptr); });
    reporting::PrintJob job;
    job.report = report;
    job.lists = {&workerRows};
    job.wholeTime = true;
    m_services.print(job);
}

} // namespace maintenance

/*
 * Files the counter-document of a fixed receipt or issue as soon as the form is built, then lets
 * the user delete lines, change the date, and fix or drop it. The number in m_number ties the
 * steps together: the head range, the sum, the print, the fixing and the deletion all use it. Head
 * and lines are datasets of the stock data module rather than the form's own, so the range set in
 * the constructor has to be taken off again when the form goes.
 */
#include "stock/forms/StornoForm.h"

#include "stock/DocumentStorno.h"
#include "stock/IssueDocument.h"
#include "stock/forms/FixHooks.h"
#include "stock/forms/StockPrints.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/services/Money.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

// Both variants take their field and column captions from this one context; it must match the
// QT_TRANSLATE_NOOP marks below. Texts passed to tr() belong to the class's own context instead.
const char *const trContext = "stock::TfrmStornoPrijmu";

} // namespace

StornoForm::StornoForm(core::AppContext &context, shell::Shell &shell,
                       const StockServices &services, const QString &zn, qint64 cancelled,
                       QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_shell(shell)
    , m_services(services)
    , m_zn(zn)
{
    // Any value other than "P" is handled as an issue, here and in updateSum and cancelEntry.
    const bool receipt = zn == u"P";
    setObjectName(receipt ? u"TfrmStornoPrijmu"_s : u"TfrmStornoVydeje"_s);
    setWindowTitle(receipt ? tr("Storno příjmu na sklad") : tr("Storno výdeje ze skladu"));
    // No close button: the form ends by "Fixovat" or "Zrušit zápis".
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    setMinimumSize(828, 480);
    core::modules::TDMsklad &stock = ui::forms::dataModules(context).get<core::modules::TDMsklad>();
    core::modules::TDM &main = ui::forms::dataModules(context).get<core::modules::TDM>();
    // Comes before any dataset or widget is touched, since the range, the lines and the sum below
    // need the new number.
    core::data::runShowingErrors(&context.prompt, [&] {
        m_number = DocumentStorno(context.connection, context.clock)
                       .open(cancelled, main.loggedUserCode(), main.loggedUserName());
    });
    core::data::TableDataset &head = stock.fftSklDokH;
    // Equal lower and upper bounds narrow the head to the one new document. The range is set
    // first, so that the open or refresh after it already works within it.
    head.setRange({m_number}, {m_number});
    head.isActive() ? head.refresh() : head.open();
    stock.fftSklDokR.isActive() ? stock.fftSklDokR.refresh() : stock.fftSklDokR.open();

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(receipt ? tr("Storno příjemky") : tr("Storno výdejky"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);

    auto *grid = new QGridLayout;
    int row = 0;
    for (const auto &[field, caption] :
         {std::pair{u"StorDoklkDokl"_s,
                    QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Stornovaný doklad")},
          std::pair{u"Sklad"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Sklad")},
          std::pair{u"DrP"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Druh pohybu")},
          std::pair{u"DatumPoh"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Datum")},
          std::pair{u"Partner"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Partner")},
          std::pair{u"UcDokl"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Účetní doklad")},
          std::pair{u"VS"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Variab.symbol")},
          std::pair{u"Popis"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Popis")}}) {
        auto *edit = new ui::forms::FieldEditor(head[field], context.prompt, this);
        edit->setObjectName(u"DBEdit"_s + field);
        // Only the date is the user's.
        if (field != u"DatumPoh") {
            // A line edit turned read-only still lets its text be selected and copied; other
            // editor kinds have no such common switch and are disabled.
            if (auto *line = qobject_cast<QLineEdit *>(edit->editor()))
                line->setReadOnly(true);
            else
                edit->editor()->setEnabled(false);
        }
        grid->addWidget(new QLabel(QCoreApplication::translate(trContext, caption), this), row / 2,
                        (row % 2) * 2);
        grid->addWidget(edit, row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    m_sum = new QLabel(this);
    m_sum->setObjectName(u"lblSuma"_s);
    grid->addWidget(new QLabel(receipt ? tr("Suma fakt.ceny") : tr("Suma ceny"), this), row / 2 + 1,
                    0);
    grid->addWidget(m_sum, row / 2 + 1, 1);
    layout->addLayout(grid);

    // The quantity and price columns shown here depend on the kind of document, and updateSum
    // selects the same pairs: Prijem with FakCena, Vydej with CenaMJ. Change them together, or the
    // label no longer matches the grid.
    const QString quantity = receipt ? u"Prijem"_s : u"Vydej"_s;
    m_lines = new ui::forms::DatasetGrid(stock.fftSklDokR, context.prompt, this);
    m_lines->setObjectName(u"SMDBGrid1"_s);
    m_lines->setColumns(
        {{u"KodPol"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Kód"), 14},
         {u"NazevMatLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Název"), 30},
         {quantity, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Množství"), 10},
         {u"JednotkaLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "MJ"), 5},
         {receipt ? u"FakCena"_s : u"CenaMJ"_s,
          QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Cena/MJ"), 10},
         {receipt ? u"SumaFakCena"_s : u"SumaCenaMJ"_s,
          QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Celkem"), 10},
         {u"StavPredLookUp"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "StavPřed"), 10},
         {u"StavPoCalc"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "StavPo"), 10},
         {u"SklUcet"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Skl.účet"), 8},
         {u"Dim1"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Dimenze1"), 10},
         {u"Dim2"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Dimenze2"), 12},
         {u"NaklStred"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Nákl.střed."), 10},
         {u"Dim4"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Dimenze4"), 10},
         {u"Dim1PopisCalc"_s, nullptr, 20},
         {u"Umisteni"_s, QT_TRANSLATE_NOOP("stock::TfrmStornoPrijmu", "Umístění"), 12}},
        trContext);
    // Locks the cells of every column; together with the navigator's buttons below this leaves
    // deletion as the one change possible on lines.
    for (auto &column : m_lines->columns())
        column.designReadOnly = true;
    m_navigator = new ui::forms::DatasetNavigator(stock.fftSklDokR, context.prompt, this);
    m_navigator->setObjectName(u"DBNavigator1"_s);
    using Button = ui::forms::DatasetNavigator::Button;
    m_navigator->setVisibleButtons(
        {Button::First, Button::Prior, Button::Next, Button::Last, Button::Delete});
    layout->addWidget(m_lines, 1);
    layout->addWidget(m_navigator);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(tr("Zrušit zápis"), this);
    cancel->setObjectName(u"btnZrusit"_s);
    auto *print = new QPushButton(tr("Tisk"), this);
    print->setObjectName(u"btnTisk"_s);
    m_fix = new QPushButton(tr("Fixovat"), this);
    m_fix->setObjectName(u"btnUloz"_s);
    buttons->addWidget(cancel);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(m_fix);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &StornoForm::cancelEntry);
    connect(print, &QPushButton::clicked, this, &StornoForm::printUnfixed);
    connect(m_fix, &QPushButton::clicked, this, &StornoForm::fix);
    // The dataset belongs to the data module and outlives the form. Tying the connection to this
    // context object, not to the form alone, ends it with that object, so no late removal reaches
    // a label already gone.
    connect(&stock.fftSklDokR, &core::data::Dataset::rowRemoved, m_widgets.whileStanding(),
            [this] { updateSum(); });
    // The signal covers only later removals, so the first sum has to be asked for here.
    updateSum();
}

StornoForm::~StornoForm() = default;

void StornoForm::leaveDocument()
{
    // The head dataset is shared: a range left behind would keep its next user on this one
    // document. The activity is cleared only if fixing had set the marker and the service has a
    // callback for it.
    ui::forms::dataModules(m_context).get<core::modules::TDMsklad>().fftSklDokH.cancelRange();
    if (m_markerSet && m_services.setActivity)
        m_services.setActivity({});
}

void StornoForm::updateSum()
{
    const QString columns = m_zn == u"P" ? u"Prijem, FakCena"_s : u"Vydej, CenaMJ"_s;
    core::services::Money total;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Sums the stored lines by query instead of walking the dataset, which would move the
        // grid's cursor. Each line adds quantity times unit price as Money: 2 at 10.50 and 1 at
        // 4.00 give 25.00; a document without lines gives the zero sum.
        QSqlQuery rows = m_context.connection.exec(
            u"SELECT %1 FROM SklDokR WHERE CDokl = ?"_s.arg(columns), {m_number});
        while (rows.next())
            total += core::services::Money::product(
                rows.value(0).toDouble(), core::services::Money::fromSqlValue(rows.value(1)));
    });
    m_sum->setText(total.toString());
}

void StornoForm::fix()
{
    core::modules::TDMsklad &stock =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (m_shell.planRecalculation.JeSpustenPrepocetPlanu())
        return;
    // Prompts and prints inside the fixing can let events through, so the button is off meanwhile
    // and a second click cannot start another run.
    m_fix->setEnabled(false);
    qint64 fixed = 0;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // DocumentStorno gets only the number and works over the connection, so a date still being
        // typed must be posted first or the fixing would miss it.
        if (stock.fftSklDokH.isEditing())
            stock.fftSklDokH.post();
        DocumentStorno storno(m_context.connection, m_context.clock);
        storno.setStockReport([this](const QList<IssueLine> &lines) {
            StockPrints(m_context, reporting::printsOf(m_context)).stockBefore(lines);
        });
        // The marker gets m_markerSet, the same flag leaveDocument looks at when deciding whether
        // to clear the activity.
        storno.setGuard(fixGuard(m_context, m_services, this),
                        fixMarker(m_context, m_services, m_markerSet));
        fixed = storno.fix(m_number, main.loggedUserName(), m_context.prompt);
    });
    m_fix->setEnabled(true);
    // Zero means that no fixed document came out, be it a refusal or an error. The form then stays
    // open with its unfixed number, so the user can try again or cancel.
    if (!fixed)
        return;
    // The print comes after the commit: no question while a transaction runs.
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The user's own setting in UisParam is tested first, so the question appears only where
        // printing is switched on. This block catches errors apart from the fixing: a failed print
        // does not undo the finished document, and the form still closes as accepted.
        if (m_context.connection
                .scalar(u"SELECT TiskSklDokl FROM UisParam WHERE KodUIS = ?"_s,
                        {main.loggedUserCode()})
                .toBool()
            && m_context.prompt.confirm(tr("Chcete vytisknout zafixovaný doklad?") + u"\r\n["_s
                                        + QString::number(fixed) + u']'))
            StockPrints(m_context, reporting::printsOf(m_context)).document(fixed, true);
    });
    // From here documentNumber() gives the caller the number of the fixed document, no longer that
    // of the entry.
    m_number = fixed;
    accept();
}

void StornoForm::cancelEntry()
{
    if (!m_context.prompt.confirm(m_zn == u"P" ? tr("Chcete opravdu zrušit zápis storna příjemky?")
                                               : tr("Chcete opravdu zrušit zápis storna výdejky?")))
        return;
    core::modules::TDMsklad &stock =
        ui::forms::dataModules(m_context).get<core::modules::TDMsklad>();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Pending edits are dropped before the rows are deleted, lines first and then the head, so
        // that neither dataset is left editing a row that is gone.
        for (core::data::TableDataset *dataset : {&stock.fftSklDokR, &stock.fftSklDokH})
            if (dataset->isEditing())
                dataset->cancel();
        deleteUnfixed(m_context.connection, m_number);
    });
    reject();
}

void StornoForm::printUnfixed()
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // The false marks the document as unfixed; fix() prints through the same method with true.
        StockPrints(m_context, reporting::printsOf(m_context)).document(m_number, false);
    });
}

} // namespace stock

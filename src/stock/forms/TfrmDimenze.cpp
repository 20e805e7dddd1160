/*
 * Edits the current document head in fftSklDokH, either its accounting dimensions or its costs
 * converted from a foreign currency. The constructor builds both tabs and hides the one the caller
 * did not ask for. Field editors write straight into the shared head, while the picker buttons go
 * through setHead or pickMachine, which post at once. The three currency amounts live only in line
 * edits, and every way of closing hands them to the caller's CurrencyAmounts, which must therefore
 * outlive the dialog. Prepocet converts them into head fields and closes the dialog once the head
 * is posted.
 */
#include "stock/forms/TfrmDimenze.h"

#include "stock/DocumentDimensions.h"
#include "stock/forms/StockPickers.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/ScreenServices.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace stock {

namespace {

core::modules::TDMsklad &stockModule(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDMsklad>();
}

// Reads the text by the user's locale first and falls back to a plain decimal point. Under a Czech
// locale "12,5" is read directly, while "12.5" fails there and the fallback still gives 12.5.
// Empty or unreadable text ends as 0, without an error.
double amountOf(const QLineEdit *edit)
{
    bool ok = false;
    const double value = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (ok)
        return value;
    return edit->text().trimmed().replace(u',', u'.').toDouble();
}

} // namespace

TfrmDimenze::TfrmDimenze(core::AppContext &context, const core::ScreenRegistry &screens, Page page,
                         CurrencyAmounts &remembered, QWidget *owner)
    : QDialog(owner)
    , m_context(context)
    , m_pickers(std::make_unique<StockPickers>(context, screens, this))
    , m_remembered(remembered)
{
    setObjectName(u"TfrmDimenze"_s);
    core::data::TableDataset &head = stockModule(context).fftSklDokH;
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs);

    auto *dimensions = new QWidget(m_tabs);
    dimensions->setObjectName(u"tsDimenze"_s);
    auto *form = new QFormLayout(dimensions);
    const std::pair<QString, const char *> fields[] = {
        {u"Dim1"_s, QT_TR_NOOP("Dimenze1")},
        {u"Dim2"_s, QT_TR_NOOP("Dimenze2")},
        {u"NaklStred"_s, QT_TR_NOOP("Nakl.středisko")},
        {u"Dim4"_s, QT_TR_NOOP("Dimenze4")},
        {u"IDstroje"_s, QT_TR_NOOP("Evid.č.")},
    };
    // One row per head field: the editor, its picker button where there is one, and a label.
    // Object names are built from the field, so Dim1 gives DBEditDim1 and btnDim1.
    for (const auto &[field, caption] : fields) {
        auto *row = new QHBoxLayout;
        auto *editor = new ui::forms::FieldEditor(head[field], context.prompt, dimensions);
        editor->setObjectName(u"DBEdit"_s + field);
        row->addWidget(editor, 1);
        // The cost-centre tree is not built yet: that field is typed.
        if (field != u"NaklStred") {
            auto *button = new QToolButton(dimensions);
            button->setObjectName(u"btn"_s + field);
            button->setText(u"..."_s);
            row->addWidget(button);
            // The slot runs long after this loop and its local array are gone, so it keeps its own
            // copy of the field name.
            const QString name = field;
            connect(button, &QToolButton::clicked, this,
                    [this, name] { name == u"IDstroje" ? pickMachine() : pick(name); });
        }
        auto *label = new QLabel(tr(caption), dimensions);
        label->setBuddy(editor);
        form->addRow(label, row);
    }
    auto *transfer = new QPushButton(tr("Přenést"), dimensions);
    transfer->setObjectName(u"btnPrenest"_s);
    transfer->setToolTip(tr("Přenést hodnoty do řádků"));
    form->addRow(transfer);
    connect(transfer, &QPushButton::clicked, this, &TfrmDimenze::Prenest);
    m_tabs->addTab(dimensions, tr("Dimenze"));

    auto *currency = new QWidget(m_tabs);
    currency->setObjectName(u"tsMena"_s);
    auto *money = new QFormLayout(currency);
    auto *rateRow = new QHBoxLayout;
    auto *rate = new ui::forms::FieldEditor(head[u"Kurz"_s], context.prompt, currency);
    rate->setObjectName(u"DBEditKurz"_s);
    auto *name = new ui::forms::FieldEditor(head[u"Mena"_s], context.prompt, currency);
    name->setObjectName(u"DBEditMena"_s);
    rateRow->addWidget(rate);
    rateRow->addWidget(name);
    money->addRow(tr("Kurz"), rateRow);
    const char *amounts[] = {QT_TR_NOOP("Opis fakt.ceny"), QT_TR_NOOP("Celní náklady"),
                             QT_TR_NOOP("Ostatní náklady")};
    const double shown[] = {remembered.invoice, remembered.customs, remembered.other};
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        m_amounts[i] = new QLineEdit(currency);
        m_amounts[i]->setObjectName(u"edCastka"_s + QString::number(i + 1));
        // Remembered amounts are shown only when the currency page was asked for, and only above
        // zero, so 0 leaves the box empty. The value is written with four decimals in the user's
        // locale, which amountOf reads back.
        if (page == Page::Currency && shown[i] > 0)
            m_amounts[i]->setText(QLocale().toString(shown[i], 'f', 4));
        row->addWidget(m_amounts[i], 1);
        // The unit is read once here; a currency retyped in the editor above does not change these
        // labels.
        auto *unit = new QLabel(head[u"Mena"_s].asString(), currency);
        row->addWidget(unit);
        money->addRow(tr(amounts[i]), row);
    }
    auto *convert = new QPushButton(tr("Přepočet"), currency);
    convert->setObjectName(u"btnPrepocet"_s);
    money->addRow(convert);
    connect(convert, &QPushButton::clicked, this, &TfrmDimenze::Prepocet);
    m_tabs->addTab(currency, tr("Opis v cizí měně"));

    // The caller decides which tab is shown; the other one is hidden.
    m_tabs->setTabVisible(page == Page::Dimensions ? 1 : 0, false);
    // Tab 0 is the dimensions and tab 1 the currency, in the order they were added above; both
    // conditions depend on that order.
    m_tabs->setCurrentIndex(page == Page::Dimensions ? 0 : 1);
    setWindowTitle(page == Page::Dimensions ? tr("Dimenze") : tr("Opis v cizí měně"));

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName(u"btnOK"_s);
    buttons->addButton(tr("Zpět"), QDialogButtonBox::RejectRole)->setObjectName(u"btnZpet"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmDimenze::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmDimenze::reject);
}

// Defined here, where StockPickers is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
TfrmDimenze::~TfrmDimenze() = default;

// Posts the whole head, so values typed in other editors and not yet posted are stored along with
// this one.
void TfrmDimenze::setHead(const QString &field, const QVariant &value)
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[field] = value;
        head.post();
    });
}

// Dim4 holds a worker and has its own picker, which gets no starting value. The others use the
// dimension picker, opened with the field's current value. A cancelled choice leaves the head
// untouched.
void TfrmDimenze::pick(const QString &field)
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    QString chosen;
    const bool picked = field == u"Dim4" ? m_pickers->worker(chosen)
                                         : m_pickers->dimension(head[field].asString(), chosen);
    if (picked)
        setHead(field, chosen);
}

// Machine and cost centre are written in one edit and one post, so they are stored together or not
// at all. With the head's centre blank and the machine's centre 120, the head gets 120; with 110
// already there, it keeps 110.
void TfrmDimenze::pickMachine()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    StockPickers::Machine machine;
    if (!m_pickers->machine(head[u"IDstroje"_s].asString(), machine))
        return;
    // The machine brings its cost centre only where none is set yet.
    const bool fillCentre =
        head[u"NaklStred"_s].asString().trimmed().isEmpty() && !machine.naklStredisko.isEmpty();
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[u"IDstroje"_s] = machine.evidCislo;
        if (fillCentre)
            head[u"NaklStred"_s] = machine.naklStredisko;
        head.post();
    });
}

// A pending head edit is posted first, so the lines never receive dimensions that the head itself
// failed to store: a failing post leaves the block before the transfer.
void TfrmDimenze::Prenest()
{
    core::modules::TDMsklad &stock = stockModule(m_context);
    core::data::runShowingErrors(&m_context.prompt, [&stock] {
        if (stock.fftSklDokH.isEditing())
            stock.fftSklDokH.post();
        DocumentDimensions::transferToLines(stock.fftSklDokH, stock.fftSklDokR);
    });
}

CurrencyAmounts TfrmDimenze::typed() const
{
    return {amountOf(m_amounts[0]), amountOf(m_amounts[1]), amountOf(m_amounts[2])};
}

void TfrmDimenze::Prepocet()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    auto &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    const bool toEuro = core::modules::tdm2::setting(main, u"PrevodMenyEUR"_s).toBool();
    // The head's present values go in as the starting point, and all three are written back below,
    // whatever convertCurrency changed. When it returns false, neither the head nor the dialog
    // changes.
    CurrencyFields fields{head[u"OpisCenaF"_s].asMoney(), head[u"CloNakl"_s].asMoney(),
                          head[u"OstNakl"_s].asMoney()};
    if (!convertCurrency(head[u"Kurz"_s].value().toDouble(), toEuro, typed(), fields))
        return;
    const bool posted = core::data::runShowingErrors(&m_context.prompt, [&] {
        if (!head.isEditing())
            head.edit();
        head[u"OpisCenaF"_s].setValue(fields.opisCenaF);
        head[u"CloNakl"_s].setValue(fields.cloNakl);
        head[u"OstNakl"_s].setValue(fields.ostNakl);
        head.post();
    });
    // A failed post keeps the dialog open with the typed amounts. After success the base accept is
    // enough, as there is no head edit left to post.
    if (posted) {
        remember();
        QDialog::accept();
    }
}

void TfrmDimenze::remember()
{
    rememberAmounts(typed(), m_remembered);
}

// Posts before remembering, so a refused post keeps the dialog open and leaves the caller's
// amounts as they were.
void TfrmDimenze::accept()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    if (!core::data::runShowingErrors(&m_context.prompt, [&head] {
            if (head.isEditing())
                head.post();
        }))
        return;
    remember();
    QDialog::accept();
}

// Cancels only what is not yet posted: picked dimensions were posted at once and lines already
// filled by Prenest stay filled. The typed amounts are remembered even here, for the next opening.
void TfrmDimenze::reject()
{
    core::data::TableDataset &head = stockModule(m_context).fftSklDokH;
    if (head.isEditing())
        head.cancel();
    remember();
    QDialog::reject();
}

} // namespace stock

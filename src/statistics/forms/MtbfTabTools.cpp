/*
 * Holds what the MTBF tabs share: prompts, the machine filter, fonts, common controls, table cells
 * and the frame around a long computation. The tabs pass their own dataset and charts in, while
 * the context, shell and screen are held by reference and must outlive the tools. numbersOf turns
 * a filtered dataset into a set of machine numbers, and machines uses that set to narrow the full
 * list for compute. MtbfRun is created around a computation and supplies its progress callback.
 */
#include "statistics/forms/MtbfTabTools.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/MtbfSettings.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/MemDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/Shell.h"
#include "shell/TextServices.h"
#include "ui/forms/EscapeWatch.h"

#include <QDateEdit>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics {

// The default font chooser returns nullopt when the dialog is cancelled, which pickFont takes as
// "change nothing".
MtbfTabTools::MtbfTabTools(core::AppContext &context, shell::Shell &shell, QWidget &screen)
    : chooseFont([&screen](const QFont &initial) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, initial, &screen);
        return ok ? std::optional(font) : std::nullopt;
    })
    , m_context(context)
    , m_shell(shell)
    , m_screen(screen)
{
}

bool MtbfTabTools::confirmPeriod(QDate from, QDate to)
{
    const QString format = u"dd.MM.yyyy"_s;
    return m_context.prompt.confirm(tr("Opravdu přepočítat dobu poruch za období") + u"\n\r"_s
                                    + tr("od ") + from.toString(format) + tr(" do ")
                                    + to.toString(format) + u" ?"_s);
}

QString MtbfTabTools::askValue(const QString &label, const QString &initial)
{
    return m_context.prompt.input(m_screen.windowTitle(), label, initial).value_or(initial);
}

void MtbfTabTools::exportRows(core::data::MemDataset &rows, const QTableWidget &grid)
{
    // The qualified name is needed: inside the class, the member exportRows hides the free
    // function.
    statistics::exportRows(m_context, rows, grid, &m_screen);
}

// nullopt means that no filter applies, while an empty set means that the filter matches no
// machine. The walk moves the dataset's own cursor.
std::optional<QSet<QString>> MtbfTabTools::numbersOf(core::data::Dataset &list)
{
    if (!list.isActive() || !list.isFiltered())
        return std::nullopt;
    QSet<QString> numbers;
    for (list.first(); !list.eof(); list.next())
        numbers.insert(list.field(u"EvidCislo"_s).asString());
    return numbers;
}

std::vector<mtbf::MachineRef> MtbfTabTools::machines(core::data::Dataset &list) const
{
    std::vector<mtbf::MachineRef> all = mtbf::machinesOf(m_context.connection);
    // With machines A, B, C and a filter showing B, just B stays; an empty set removes them all,
    // and nullopt keeps the whole list.
    if (const auto shown = numbersOf(list))
        std::erase_if(all, [&](const mtbf::MachineRef &m) { return !shown->contains(m.number); });
    return all;
}

QString MtbfTabTools::filterLines(core::data::Dataset &list, bool cut)
{
    if (!list.isActive() || !list.isFiltered() || list.filterText().trimmed().isEmpty())
        return {};
    return cut ? shell::TriRadkyStringu(list.filterText()) : list.filterText();
}

// charts must not be empty: the first one supplies the initial font, and the chosen font then goes
// to each chart and is stored at once.
void MtbfTabTools::pickFont(bool title, const std::vector<MtbfChartView *> &charts)
{
    const MtbfChartView *shown = charts.front();
    const auto font = chooseFont(title ? shown->titleFont() : shown->labelFont());
    if (!font)
        return;
    for (MtbfChartView *chart : charts)
        title ? chart->setTitleFont(*font) : chart->setLabelFont(*font);
    MtbfSettings(m_context.registry).setValue(title ? "TitleFont" : "LabelFont", font->toString());
}

// chart is called at the click, not now, so a tab with several charts can return the one then
// visible. It must return a chart, as the result is used unchecked.
QWidget *MtbfTabTools::chartButtons(QWidget *page, const QString &printName,
                                    const QString &saveName, std::function<MtbfChartView *()> chart)
{
    auto *box = new QWidget(page);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *print = new QPushButton(tr("graf"), box);
    print->setObjectName(printName);
    auto *save = new QPushButton(tr("uložit"), box);
    save->setObjectName(saveName);
    QObject::connect(print, &QPushButton::clicked, box, [chart] { chart()->print(); });
    QObject::connect(save, &QPushButton::clicked, box, [chart] { chart()->saveImage(); });
    row->addWidget(print);
    row->addWidget(save);
    return box;
}

std::pair<QGroupBox *, QGridLayout *> MtbfTabTools::rangeBox(QWidget *page, QDateEdit *&from,
                                                             QDateEdit *&to, int monthsBack)
{
    auto *range = new QGroupBox(tr("Přepočet"), page);
    auto *grid = new QGridLayout(range);
    from = dateEdit(range);
    to = dateEdit(range);
    // addMonths stays within the target month: 31 May less 3 months gives the last day of
    // February.
    from->setDate(QDate::currentDate().addMonths(-monthsBack));
    grid->addWidget(new QLabel(tr("od"), range), 0, 0);
    grid->addWidget(from, 0, 1);
    grid->addWidget(new QLabel(tr("do"), range), 1, 0);
    grid->addWidget(to, 1, 1);
    return {range, grid};
}

// An absent value gives an empty text, so it cannot be mistaken for 0.
QString figureText(const std::optional<double> &value, int decimals)
{
    return value ? QLocale().toString(*value, 'f', decimals) : QString();
}

QTableWidgetItem *figureCell(const QString &text, bool right)
{
    auto *item = new QTableWidgetItem(text);
    // Leaving out ItemIsEditable makes the cell read-only.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Defined ahead of MtbfRun's constructor and destructor, which need the complete type to create
// and destroy it.
struct MtbfRun::Guards
{
    explicit Guards(shell::ProgressPanel &panel)
        : panel(panel)
    {
    }

    shell::ProgressPanel &panel;
    core::services::WaitCursor wait;
    ui::forms::EscapeWatch escape;
};

MtbfRun::MtbfRun(shell::Shell &shell)
    : m_guards(std::make_unique<Guards>(shell.progress))
{
    m_guards->panel.ProgressPanelShow();
}

MtbfRun::~MtbfRun()
{
    m_guards->panel.ProgressPanelHide();
}

mtbf::MtbfByMachine::Progress MtbfRun::progress()
{
    // The callback captures this, so it must not be used after the MtbfRun is gone. Progress is
    // rounded to a whole percent: 3 of 8 is 37.5 and shows as 38. It returns false once the escape
    // watch reports true.
    return [this](int done, int total) {
        m_guards->panel.setPosition(int(std::lround(double(done) / total * 100)));
        return !m_guards->escape.poll();
    };
}

} // namespace statistics

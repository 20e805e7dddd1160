#include "statistics/forms/TfrmGrafTavrin.h"

#include "statistics/forms/FormParts.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/WorkloadGrid.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/DbError.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "ui/forms/ScreenServices.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

using charts::HoursCategory;
using charts::PmCmCiHours;

enum Column {
    Number,
    Name,
    Profession,
    Pm,
    PmShare,
    Cm,
    CmShare,
    Ci,
    CiShare,
    Category,
    Hours,
    Share
};

QColor barColour(HoursCategory category)
{
    switch (category) {
    case HoursCategory::PM: return QColor(255, 255, 0);
    case HoursCategory::CM: return QColor(255, 0, 0);
    case HoursCategory::CI: return QColor(0, 128, 255);
    }
    return {};
}

QColor sliceColour(HoursCategory category)
{
    return category == HoursCategory::CI ? QColor(0, 0, 255) : barColour(category);
}

QString share(double value)
{
    return QLocale().toString(value, 'f', 2) + u" %"_s;
}

} // namespace

TfrmGrafTavrin::TfrmGrafTavrin(core::AppContext &context, QWidget *owner)
    : ChartScreen(context, u"frmGrafTavrin"_s, owner)
{
    setWindowTitle(tr("Grafy Tavrin"));
    setMinimumSize(830, 573);
    ChartTab &t = addTab(tr("Grafy Tavrin"), 20, {}, false);
    t.readsEveryTime = true;
    rgGraf =
        radioBox(t.page, t.inputs, tr("Graf"), {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, u"rgGraf"_s, true);
    t.inputs->addStretch();
    gridGraf = workloadgrid::make(t.page, u"gridGraf"_s,
                                  {tr("Osobní č."), tr("Jméno"), tr("Profese"), u"PM"_s, u"% PM"_s,
                                   u"CM"_s, u"% CM"_s, u"CI"_s, u"% CI"_s, u"TypOpr1"_s,
                                   tr("Hodiny"), u"%"_s});
    t.below->addWidget(gridGraf, 1);
    t.check = [this]() -> QString {
        // Without a period nothing happens, as the dates say nothing yet.
        return tab(0).from->date() > tab(0).to->date() ? tr("Zadejte datum od - do!") : QString();
    };
    t.fill = [this](const downtime::FillProgress &) { return fill(); };
    t.draw = [this] { return draw(); };
    t.pie = [this]() -> std::optional<PieChart> {
        if (rgGraf->checkedId() != 2)
            return std::nullopt;
        PieChart pie;
        pie.title = tr("Rozložení času stráveného opravami (") + periodText() + u')';
        for (const charts::CategorySlice &slice : m_slices) {
            const QString category = PmCmCiHours::categoryText(slice.category);
            pie.slices.push_back({category, slice.share, sliceColour(slice.category),
                                  category + u' ' + QLocale().toString(slice.hours, 'f', 2)
                                      + u" ("_s + share(slice.share) + u')'});
        }
        return pie;
    };
    connect(rgGraf, &QButtonGroup::idClicked, this, [this] { recalculate(tab(0)); });
    connect(gridGraf, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (rgGraf->checkedId() == 0 && row != previous)
            redraw(tab(0));
    });
    restoreSettings();
    fillCategories();
}

void TfrmGrafTavrin::fillCategories()
{
    // Only a user who may edit the code lists fills them; anyone else sees
    // the chart of the categories as they stand.
    core::modules::TDM &dm = ui::forms::dataModules(context()).get<core::modules::TDM>();
    if (dm.loggedUserReadOnly())
        return;
    try {
        const std::vector<charts::CategoryFill> filled =
            PmCmCiHours::fillEmptyCategories(context().connection);
        if (core::log::VypisLog *listing = ui::forms::dataModules(context()).context().listing)
            for (const charts::CategoryFill &fill : filled)
                listing->append(tr("TypOpr1 %1: Druh = %2").arg(fill.code, fill.category));
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
    }
}

QString TfrmGrafTavrin::periodText() const
{
    return QLocale().toString(tab(0).from->date(), QLocale::ShortFormat) + u" - "_s
        + QLocale().toString(tab(0).to->date(), QLocale::ShortFormat);
}

bool TfrmGrafTavrin::fill()
{
    try {
        m_hours = PmCmCiHours(context().connection).read(tab(0).from->date(), tab(0).to->date());
    } catch (const core::db::DbError &error) {
        context().prompt.error(error.userText());
        return false;
    }
    const int type = rgGraf->checkedId();
    m_slices = PmCmCiHours::department(m_hours);
    m_rows = type == 1 ? PmCmCiHours::perProfession(m_hours)
        : type == 3    ? PmCmCiHours::allWorkers(m_hours)
        : type == 2    ? std::vector<charts::CategoryRow>{}
                       : PmCmCiHours::perWorker(m_hours);
    fillGrid();
    return true;
}

void TfrmGrafTavrin::fillGrid()
{
    const int type = rgGraf->checkedId();
    QList<QStringList> rows;
    if (type == 2) {
        for (const charts::CategorySlice &slice : m_slices)
            rows << QStringList{{},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                {},
                                PmCmCiHours::categoryText(slice.category),
                                workloadgrid::number(slice.hours),
                                share(slice.share)};
    } else {
        for (const charts::CategoryRow &row : m_rows)
            rows << QStringList{type == 1 ? QString() : QString::number(row.worker),
                                row.name,
                                type == 1 ? row.profession : row.currentProfession,
                                workloadgrid::number(row.hours[0]),
                                share(row.share(HoursCategory::PM)),
                                workloadgrid::number(row.hours[1]),
                                share(row.share(HoursCategory::CM)),
                                workloadgrid::number(row.hours[2]),
                                share(row.share(HoursCategory::CI)),
                                {},
                                {},
                                {}};
    }
    workloadgrid::fill(*gridGraf, rows);
    for (int c = 0; c <= Share; ++c) {
        bool shown = c <= CiShare;
        if (type == 1)
            shown = c >= Profession && c <= CiShare;
        if (type == 2)
            shown = c >= Category;
        gridGraf->setColumnHidden(c, !shown);
    }
    if (!rows.isEmpty())
        gridGraf->selectRow(0);
    ChartTab &t = tab(0);
    t.perPage->setVisible(type == 1 || type == 3);
    t.perPageLabel->setVisible(type == 1 || type == 3);
}

charts::ChartPicture TfrmGrafTavrin::draw() const
{
    charts::ChartPicture picture;
    const int type = rgGraf->checkedId();
    std::vector<const charts::CategoryRow *> shown;
    if (type == 0) {
        const int current = gridGraf->currentRow();
        if (current >= 0 && current < int(m_rows.size()))
            shown.push_back(&m_rows[std::size_t(current)]);
    } else {
        for (const charts::CategoryRow &row : m_rows)
            shown.push_back(&row);
    }
    if (shown.empty())
        return picture;
    const QString legendLine =
        tr("Preventivní údržba (PM), Reaktivní údržba (CM), Kontinuální zlepšování (CI)");
    if (type == 0)
        picture.title = QString::number(shown[0]->worker) + u" - "_s + shown[0]->name + u'\n'
            + tr("Maintenance department (") + periodText() + u")\n"_s + legendLine;
    else if (type == 1)
        picture.title = tr("PM, CM, CI – Údržba po odděleních (") + periodText() + u')';
    else
        picture.title = tr("Maintenance department (") + periodText() + u")\n"_s + legendLine;
    for (const charts::CategoryRow *row : shown)
        picture.labels << (type == 1 ? row->profession
                               : type == 3
                               ? row->name + u'\n' + u'(' + row->currentProfession + u')'
                               : row->name);
    for (HoursCategory category : {HoursCategory::PM, HoursCategory::CM, HoursCategory::CI}) {
        charts::ChartBarSet set;
        set.title = PmCmCiHours::categoryText(category);
        set.colour = barColour(category);
        // Stacked to 100 %: each part drawn as its share.
        for (const charts::CategoryRow *row : shown)
            set.values.push_back(row->share(category));
        picture.barSets.push_back(std::move(set));
    }
    picture.stackedSets = true;
    picture.axisMin = 0;
    picture.axisMax = 100;
    if (type == 0)
        picture.perPage = 1;
    return picture;
}

} // namespace statistics

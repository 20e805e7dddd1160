/*
 * Offers the team choice in two forms: a modal list over the team dataset of the data modules, and
 * an edit with a button that opens that list. The dialog and its caller meet in the dataset
 * itself, because the chosen team is read from the current row once the dialog has closed.
 */
#include "people/forms/TeamList.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace people {

const ui::forms::CodeListDialog::Definition TfrmCisTeam{
    "TfrmCisTeam",
    QT_TRANSLATE_NOOP("TfrmCisTeam", "Číselník Team"),
    u"Team"_s,
    {{u"Team"_s, QT_TRANSLATE_NOOP("TfrmCisTeam", "Team"), 8},
     {u"Popis"_s, QT_TRANSLATE_NOOP("TfrmCisTeam", "Popis"), 40}},
};

std::optional<QString> chooseTeam(core::AppContext &context, QWidget *owner,
                                  const QVariant &current)
{
    core::data::Dataset &teams =
        ui::forms::dataModules(context).get<core::modules::TDM2>().nxCisTeam;
    ui::forms::CodeListDialog list(teams, TfrmCisTeam, context.prompt, owner);
    list.positionOn(current);
    // An accepted dialog over an empty list has no row to read, so it counts as no choice, just
    // like a cancelled one.
    if (list.exec() != QDialog::Accepted || teams.isEmpty())
        return std::nullopt;
    return teams.field(u"Team"_s).asString();
}

QLineEdit *addTeamChoice(core::AppContext &context, QGridLayout &grid, int row)
{
    QWidget *group = grid.parentWidget();
    auto *team = new QLineEdit(group);
    team->setObjectName(u"edTeam"_s);
    team->setMaxLength(5);
    auto *button = new QToolButton(group);
    button->setObjectName(u"btnTeam"_s);
    button->setText(u"…"_s);
    grid.addWidget(new QLabel(QCoreApplication::translate("people::TeamList", "Team"), group), row,
                   0);
    grid.addWidget(team, row, 1);
    grid.addWidget(button, row, 2);
    // The edit is the receiver, so the connection ends with it; context is held by reference and
    // must outlive the edit. A cancelled choice leaves the typed text alone.
    QObject::connect(button, &QToolButton::clicked, team, [&context, team] {
        if (const auto chosen = chooseTeam(context, team->window(), QVariant()))
            team->setText(*chosen);
    });
    return team;
}

} // namespace people

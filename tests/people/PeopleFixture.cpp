/*
 * Builds the small plant that the people tests share and gives them helpers to add workers, read
 * stored values, switch to a second user and answer the print dialog. SetUp runs after the base
 * screen set-up and leaves two professions, two teams and workers 10, 20 and 30, the last one
 * inactive. Tests then change that data through the same database the open program works on, so a
 * screen has to be opened or refreshed after such a change.
 */
#include "PeopleFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "reporting/forms/TfrmParamTisk.h"

#include <QDateEdit>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace peopletest {

void PeopleTest::SetUp()
{
    ScreenTest::SetUp();
    // The return ends only this function, so a derived SetUp has to repeat the check before it
    // adds rows of its own.
    if (IsSkipped() || HasFatalFailure())
        return;
    context->services.set<reporting::ReportingServices>(prints.get());
    // A row that is already there is kept. The 3 is the warning period the personal plan tests
    // reckon with.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (FormEditor, VarovatDniPred) VALUES (?, ?)"_s, {false, 3});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"ZAM"_s}, {u"NazevProfs"_s, u"Zámečník"_s}});
    insertRow(u"CisTeam"_s, {{u"Team"_s, u"A"_s}, {u"Popis"_s, u"Ranní"_s}});
    insertRow(u"CisTeam"_s, {{u"Team"_s, u"B"_s}, {u"Popis"_s, u"Odpolední"_s}});
    addWorker(10, u"Adam"_s, u"Petr"_s, false, {{u"KodProfs"_s, u"ZAM"_s}});
    addWorker(20, u"Beran"_s, u"Jan"_s, false, {{u"KodProfs"_s, u"EL"_s}});
    addWorker(30, u"Cerny"_s, u"Karel"_s, true);
}

void PeopleTest::addWorker(int number, const QString &surname, const QString &name, bool inactive,
                           const QVariantMap &more)
{
    QVariantMap row{{u"OsobniCislo"_s, number},
                    {u"Prijmeni"_s, surname},
                    {u"Jmeno"_s, name},
                    {u"JeNeaktivni"_s, inactive},
                    {u"JePracUdrzby"_s, true}};
    // Inserting a map overwrites equal keys, so a value in more wins over the default above.
    row.insert(more);
    insertRow(u"Pracovnici"_s, row);
}

core::data::TableDataset &PeopleTest::workers()
{
    return module<core::modules::TDM>().fftPracovnici;
}

QVariant PeopleTest::stored(const QString &table, const QString &field, const QString &where,
                            const QVariantList &values)
{
    return db().scalar(u"SELECT %1 FROM %2 WHERE %3"_s.arg(field, table, where), values);
}

void PeopleTest::loginAsUser(int osCis)
{
    db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS, OsCis) "
              "VALUES (2, 'PETR', 'Petr Novák', 3, ?)"_s,
              {osCis});
    db().exec(u"INSERT INTO UisParam (KodUIS) VALUES (2)"_s);
    QVariantMap rights{{u"TYPUIS"_s, 3}, {u"mniPracovnici"_s, true}, {u"mniUdrzba"_s, true}};
    insertRow(u"Rights"_s, rights);
    module<core::modules::TDM>().copyLoggedUser(2);
    window->login(2, 3);
}

std::function<void(QWidget &)> momentsAnswer(const QDateTime &from, const QDateTime &to)
{
    // The dates are captured by value because the answer runs later, when the dialog shows.
    return [from, to](QWidget &shown) {
        auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&shown);
        if (!dialog)
            return;
        dialog->odDo()->setChecked(true);
        QList<QDateTimeEdit *> moments;
        // QDateEdit derives from QDateTimeEdit, so findChildren returns the plain date edits too;
        // dropping them leaves the start and the end.
        for (QDateTimeEdit *edit : dialog->findChildren<QDateTimeEdit *>())
            if (!qobject_cast<QDateEdit *>(edit))
                moments << edit;
        ASSERT_EQ(moments.size(), 2);
        EXPECT_TRUE(moments[0]->isVisibleTo(dialog)) << "the times are shown";
        moments[0]->setDateTime(from);
        moments[1]->setDateTime(to);
        dialog->button(u"btnObecnyVyber"_s)->click();
    };
}

} // namespace peopletest

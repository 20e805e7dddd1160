#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "core/services/Money.h"
#include "failures/forms/ReportPanelPlus.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmHlaseniPanel.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

using namespace Qt::StringLiterals;
using failures::TfrmHlaseni;
using failures::TfrmHlaseniPanel;

namespace {

// What a failure report cost and needs, as a user of the register meets it:
// the machine L-01 with report 1 (two maintenance records) and report 2
// (none), the catalogue with material M-1 at 8.00.
class ReportCostsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        for (int number : {1, 2})
            insertRow(u"Hlaseni"_s,
                      {{u"PorHlas"_s, number},
                       {u"EvidCislo"_s, u"L-01"_s},
                       {u"Kdo"_s, u"MASTER"_s},
                       {u"Popis"_s, u"Report %1"_s.arg(number)}});
        insertRow(u"MatCis"_s,
                  {{u"KodMat"_s, u"M-1"_s},
                   {u"NazevMat"_s, u"Ložisko"_s},
                   {u"Jednotka"_s, u"ks"_s},
                   {u"Cena"_s, money(8.0)}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 1042}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    }

    static QVariant money(double amount)
    {
        return core::services::Money::fromDouble(amount).toSqlValue();
    }
    void maintenance(int pc, double internal, const QString &note)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"L-01"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"PorHlas"_s, 1},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"IntNaklady"_s, internal},
                   {u"Poznamka"_s, note}});
    }
    void worker(int pc, int person, double hours)
    {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"OsobniCislo"_s, person},
                   {u"Hodiny"_s, hours},
                   {u"KodProfs"_s, u"E"_s}});
    }
    void material(int pc, const QString &code, double quantity, double price)
    {
        insertRow(u"UdrzbyMat"_s,
                  {{u"IDstroje"_s, u"L-01"_s},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, pc},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity},
                   {u"CenaMJ"_s, money(price)}});
    }

    TfrmHlaseni *openRegister(int current)
    {
        window->menuAction(u"Hlen1"_s)->trigger();
        auto *r = qobject_cast<TfrmHlaseni *>(window->windowHost().openRegister(u"TfrmHlaseni"_s));
        if (r)
            EXPECT_TRUE(reports().locate(u"PorHlas"_s, {current}));
        return r;
    }
    core::data::TableDataset &reports() { return module<core::modules::TDMdiag>().fftHlaseniAll; }

    static QList<QVariantList> rows(core::data::Dataset &list, const QStringList &fields)
    {
        QList<QVariantList> all;
        for (list.first(); !list.eof(); list.next()) {
            QVariantList row;
            for (const QString &field : fields)
                row << list[field].value();
            all << row;
        }
        return all;
    }
    static void doubleClick(QWidget *on)
    {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5),
                          on->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(on, &click);
    }
};

TEST_P(ReportCostsTest, PanelPlusListsEveryRecordsWorkersAndValuesTheMaterial)
{
    maintenance(1, 100.0, u"první"_s);
    maintenance(2, 20.0, u"druhá"_s);
    worker(1, 1042, 1.5);
    worker(2, 1042, 2.0);
    worker(2, 7, 0.5);
    material(1, u"M-1"_s, 2.0, 12.5);
    material(2, u"M-1"_s, 3.0, 0.0);
    TfrmHlaseni *r = openRegister(1);
    ASSERT_TRUE(r);
    r->resize(1200, 700);
    auto *label = r->findChild<QLabel *>(u"lblPanelPlus"_s);
    ASSERT_TRUE(label);
    Q_EMIT label->linkActivated(u"panel"_s);
    TfrmHlaseniPanel *panel = r->panelPlus().panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), r);
    EXPECT_EQ(panel->geometry().right() + 1, r->width() - TfrmHlaseniPanel::rightGap);
    EXPECT_EQ(panel->y(), 0);

    // Not merged: 1042 twice, with the hours of each record, in number order.
    EXPECT_EQ(rows(panel->summary().rxPrac, {u"OsobniCislo"_s, u"Hodiny"_s, u"PrijmeniCalc"_s}),
              (QList<QVariantList>{
                  {7, 0.5, QVariant()}, {1042, 1.5, u"Novák"_s}, {1042, 2.0, u"Novák"_s}}));
    // The recorded price, else the catalogue's.
    core::data::Dataset &material = panel->summary().rxMat;
    QList<double> totals;
    for (material.first(); !material.eof(); material.next()) {
        totals << material[u"CenaCelkemCalc"_s].asFloat();
        EXPECT_EQ(material[u"NazevMatCalc"_s].asString(), u"Ložisko"_s);
    }
    std::sort(totals.begin(), totals.end());
    EXPECT_EQ(totals, (QList<double>{24.0, 25.0}));
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblPocet"_s)->text(), u"2"_s);
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblIntNaklady"_s)->text(),
              r->details().ffqNaklady[u"IntNaklady"_s].asString());
    EXPECT_FALSE(panel->findChild<QLabel *>(u"lblIntNaklady"_s)->text().isEmpty());

    // The strip switches the note; the choice is the user's next time.
    auto *note = panel->findChild<QTextEdit *>(u"RxDBRichEdit"_s);
    const bool noteShown = !note->isHidden();
    EXPECT_EQ(panel->height(),
              noteShown ? TfrmHlaseniPanel::highHeight : TfrmHlaseniPanel::lowHeight);
    doubleClick(panel->findChild<QLabel *>(u"LMDDockLabel1"_s));
    EXPECT_EQ(panel->height(),
              noteShown ? TfrmHlaseniPanel::lowHeight : TfrmHlaseniPanel::highHeight);
    EXPECT_EQ(note->isHidden(), noteShown);

    // The report without maintenance: zero counts, empty lists.
    ASSERT_TRUE(reports().locate(u"PorHlas"_s, {2}));
    EXPECT_TRUE(panel->summary().rxPrac.isEmpty());
    EXPECT_TRUE(panel->summary().rxMat.isEmpty());
    EXPECT_EQ(panel->findChild<QLabel *>(u"lblPocet"_s)->text(), u"0"_s);

    // The list's pop-up opens the same one panel; a double click closes it.
    QAction *item = r->SMDBGrid8()->findChild<QAction *>(u"PanelPlus1"_s);
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_EQ(r->findChildren<TfrmHlaseniPanel *>().size(), 1);
    doubleClick(panel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r->panelPlus().panel(), nullptr);
    r->close();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(ReportCostsTest);

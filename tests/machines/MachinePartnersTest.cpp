/*
 * Exercises the partners tab of the machine card: mail links, invoice lines per machine and per
 * partner, jumps to the invoice and maintenance screens, and picking a partner from its register.
 * The fixture seeds machine M/1 with two partners, one invoice line for each and a single
 * maintenance record, and the expected keys and counts rest on those rows. The fixture tests open
 * the card on TabSheet13 first, then move a dataset cursor before calling the tab, because its
 * handlers work from the current row. Results are read back from the recorded URLs, the list of
 * opened modals, the prompt and the datasets.
 */
#include "MachineAttachmentsFixture.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDM2.h"
#include "machines/card/MachinePartners.h"
#include "machines/forms/MachineCardAttachments.h"
#include "machines/forms/MachinePartnersTab.h"
#include "machines/forms/TfrmStroje.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"

#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

TEST(MachinePartnerMail, OnlyAPlainAddressBecomesAMailtoLink)
{
    // Surrounding spaces are trimmed, but an address with a query or a second recipient is refused
    // whole. In a mailto URL a question mark starts header fields, so "?cc=" would add a
    // recipient.
    const struct
    {
        QString address;
        QString url; // empty: none
    } cases[] = {
        {u"servis@example.cz"_s, u"mailto:servis@example.cz"_s},
        {u"  servis@example.cz "_s, u"mailto:servis@example.cz"_s},
        {u""_s, u""_s},
        {u"servis"_s, u""_s},
        {u"a@b.cz?cc=c@d.cz"_s, u""_s},
        {u"a@b.cz; c@d.cz"_s, u""_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        EXPECT_EQ(machines::card::MachinePartners::mailTo(c.address).toString(), c.url);
    }
}

class MachinePartnersTest : public attachmentstest::MachineCardTest
{
protected:
    void SetUp() override
    {
        MachineCardTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before any rows are inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Partner 10 has an address and partner 20 has none, which gives the mail test both cases.
        insertRow(u"Partneri"_s,
                  {{u"Kod"_s, 10},
                   {u"Nazev"_s, u"Servis s.r.o."_s},
                   {u"Mail"_s, u"servis@example.cz"_s}});
        insertRow(u"Partneri"_s, {{u"Kod"_s, 20}, {u"Nazev"_s, u"Dodavatel"_s}});
        insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, u"M/1"_s}, {u"Kod"_s, 10}});
        insertRow(u"StrojePartneri"_s, {{u"EvidCisloStroje"_s, u"M/1"_s}, {u"Kod"_s, 20}});
        addLine(u"F1"_s, 10, u"R1"_s, 1);
        addLine(u"F2"_s, 20, u"R1"_s, 2);
        // Only number 1 of kind R1 gets a maintenance record; the line of F2 carries number 2 and
        // so points at nothing.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M/1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"R1"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, QDate(2025, 1, 2)}});
    }
    // Writes an invoice header and one line for machine M/1, joined by the same ICF.
    void addLine(const QString &invoice, int supplier, const QString &kind, int number)
    {
        insertRow(u"FEXTNH"_s,
                  {{u"ICF"_s, invoice},
                   {u"VS"_s, invoice},
                   {u"Castka"_s, 100},
                   {u"Dodavatel"_s, supplier},
                   {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
        insertRow(u"FEXTNR"_s,
                  {{u"ICF"_s, invoice},
                   {u"IDstroje"_s, u"M/1"_s},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"Castka"_s, 100},
                   {u"Dodavatel"_s, supplier},
                   {u"Por"_s, 1}});
    }
    // Sets the opener on every call, so mail clicks end up in opener.urls. It dereferences the tab
    // pointer, so call it only once the card is open.
    machines::MachinePartnersTab &tab()
    {
        machines::MachinePartnersTab &partners = *attachments().partners();
        partners.setOpener(opener);
        return partners;
    }
    core::data::Dataset &partners() { return module<core::modules::TDM2>().fftStrojePartneri; }
    // Filled by the modal hook with entries of the form class:invoice.
    QStringList opened;
};

TEST_P(MachinePartnersTest, AnEmailOpensOnlyForAPartnerWithAnAddress)
{
    ASSERT_TRUE(openOn(u"TabSheet13"_s));
    const int mail = tab().grid()->columns().indexOfField(u"MailCalc"_s);
    const int name = tab().grid()->columns().indexOfField(u"NazevLookUp"_s);
    ASSERT_GE(mail, 0);
    partners().locate(u"Kod"_s, {20});
    tab().mailClicked(mail);
    EXPECT_TRUE(opener.urls.isEmpty());
    partners().locate(u"Kod"_s, {10});
    // The cursor is now on the partner with an address, so only the choice of column can hold the
    // link back.
    tab().mailClicked(name);
    EXPECT_TRUE(opener.urls.isEmpty()) << "only the e-mail column";
    tab().mailClicked(mail);
    EXPECT_EQ(opener.urls, QList<QUrl>{QUrl(u"mailto:servis@example.cz"_s)});
}

TEST_P(MachinePartnersTest, TheInvoiceLinesFollowTheMachineAndThePartnerAndTheJumpsNeedWhatTheyNeed)
{
    ASSERT_TRUE(openOn(u"TabSheet13"_s));
    EXPECT_EQ(tab().machineLines().recordCount(), 2);
    partners().locate(u"Kod"_s, {20});
    EXPECT_EQ(tab().partnerLines().recordCount(), 1);
    EXPECT_EQ(tab().partnerLines()[u"ICF"_s].asString(), u"F2"_s);

    core::data::TableDataset &lines = tab().machineLines();
    lines.first();
    // The invoice screen stands on the line's invoice.
    whenModalShows([this](QWidget &modal) {
        // The class name is cut to the part after the last "::", then the current invoice is
        // appended, giving "TfrmExtNakl:F1".
        opened << QString::fromLatin1(modal.metaObject()->className()).section(u"::"_s, -1) + u':'
                + module<core::modules::TDMdiag>().nxFEXTNH[u"ICF"_s].asString();
    });
    tab().findChild<QPushButton *>(u"LMDButton69"_s)->click();
    tab().findChild<QPushButton *>(u"LMDButton70"_s)->click();
    // Two clicks but one entry: the maintenance window does not come up as a modal.
    EXPECT_EQ(opened, (QStringList{u"TfrmExtNakl:F1"_s}));
    QWidget *maintenance = window->windowHost().openRegister(u"TfrmUdrzby"_s);
    ASSERT_TRUE(maintenance);
    EXPECT_TRUE(maintenance->isVisible());
    EXPECT_EQ(module<core::modules::TDM>().fftUdrzbyAll[u"ProfPC"_s].value().toInt(), 1);
    // Closed so that the visibility checks below can tell whether a later call shows it again.
    maintenance->close();
    // A line whose maintenance record is gone.
    opened.clear();
    lines.next();
    tab().showMaintenance(lines);
    EXPECT_FALSE(maintenance->isVisible());
    // Without the maintenance right nothing happens, and nothing is said.
    lines.first();
    // Back on the line of F1, whose maintenance record exists, so the missing right alone has to
    // stop the jump.
    db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {false});
    prompt.clear();
    tab().showMaintenance(lines);
    EXPECT_FALSE(maintenance->isVisible());
    EXPECT_TRUE(prompt.shown().isEmpty());
    // A line without an invoice number shows nothing.
    db().exec(u"UPDATE FEXTNR SET ICF = '' WHERE ICF = 'F1'"_s);
    // The invoice number was blanked directly in the database, so the dataset must reread its rows
    // to see it.
    lines.refresh();
    lines.first();
    tab().showInvoice(lines);
    EXPECT_TRUE(opened.isEmpty());

    // Leaving the tab closes the lines.
    card->tabs()->setCurrentIndex(card->behaviour().indexOfTab(u"TabSheet7"_s));
    EXPECT_FALSE(tab().machineLines().isActive());
}

TEST_P(MachinePartnersTest, TheCodesButtonPicksAPartnerFromThePartnerRegister)
{
    ASSERT_TRUE(openOn(u"TabSheet13"_s));
    partners().locate(u"Kod"_s, {20});
    QString shown;
    // The hook has to be in place before the click, since it acts as the user while the dialog is
    // open: moving the register to 10 and accepting is the pick.
    whenModalShows([&](QWidget &modal) {
        shown = modal.objectName();
        core::data::Dataset &register_ = module<core::modules::TDM2>().fftPartneri;
        EXPECT_EQ(register_[u"Kod"_s].value().toInt(), 20) << "stands on the row's partner";
        register_.locate(u"Kod"_s, {10});
        static_cast<QDialog &>(modal).accept();
    });
    tab().SMDBGrid12EditButtonClick();
    EXPECT_EQ(shown, u"TfrmPartneri"_s);
    EXPECT_TRUE(partners().isEditing()) << "posted by the grid or navigator";
    EXPECT_EQ(partners()[u"Kod"_s].value().toInt(), 10);
    // Drops the unposted change from 20 to 10 so the row is not left in edit mode.
    partners().cancel();
}

VELMARIS_INSTANTIATE_BACKENDS(MachinePartnersTest);

} // namespace

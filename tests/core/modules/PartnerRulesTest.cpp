/*
 * Checks how TDM2 fills, filters and links partner records. New partners receive their creator,
 * dates and short name while they are appended and posted, inactive ones are visible only through
 * the import dataset, and the partners of a machine show address data taken from the partner. The
 * machine tests use TDM and TDM2 together: the current machine in TDM supplies the key of the rows
 * appended in TDM2.
 */
#include "ModuleFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

using namespace core::modules;
using namespace Qt::StringLiterals;

namespace {

class PartnerRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"Partneri"_s, u"Stroje"_s, u"StrojePartneri"_s});
        // User 5 has to exist before copyLoggedUser(5) below; the name NOVAK is what new partners
        // later show as their creator.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        dm2 = &modules->create<TDM2>();
    }

    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

// Creator and dates are there right after the append, whereas the short name is checked after the
// post, once the partner's name is known.
TEST_P(PartnerRulesTest, ANewPartnerGetsItsCreatorDatesAndShortName)
{
    struct Case
    {
        QString name;
        QString typedShort;
        QString stored;
    };
    // The short name is the first ten characters of the name. A name of three characters is taken
    // whole, and a typed short name wins.
    const Case cases[] = {
        {u"Strojírny Brno a.s."_s, QString(),
         u"Strojírny "_s}, // the blank at the tenth place stays
        {u"ABC"_s, QString(), u"ABC"_s},
        {u"Kovárna Vítkovice"_s, u"KOVA"_s, u"KOVA"_s},
    };
    auto &partners = dm2->fftPartneri;
    partners.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        partners.append();
        EXPECT_EQ(partners[u"KdoZalozil"_s].asString(), u"NOVAK"_s);
        EXPECT_EQ(partners[u"DatumZalozeni"_s].asDateTime(), clock.now());
        // The last-change date holds the day only: an invalid QTime gives midnight, while the
        // founding date keeps the time of the clock.
        EXPECT_EQ(partners[u"DatumPoslHodn"_s].asDateTime(),
                  QDateTime(clock.now().date(), QTime()));
        // Typed before the name, so that setting the name afterwards would expose any overwriting
        // of it.
        if (!c.typedShort.isEmpty())
            partners[u"Zkratka"_s] = c.typedShort;
        partners[u"Nazev"_s] = c.name;
        partners.post();
        EXPECT_EQ(scalar(u"SELECT Zkratka FROM Partneri WHERE Nazev = ?"_s, {c.name}).toString(),
                  c.stored);
    }
    // Renaming keeps the short name it has.
    ASSERT_TRUE(partners.locate(u"Nazev"_s, {u"ABC"_s}));
    partners.edit();
    partners[u"Nazev"_s] = u"ABC Servis s.r.o."_s;
    partners.post();
    EXPECT_EQ(partners[u"Zkratka"_s].asString(), u"ABC"_s);
}

// Both datasets read the same two partners, so a miss in the first one comes from its filter and
// not from the data.
TEST_P(PartnerRulesTest, InactivePartnersAreHiddenButTheImportFindsThem)
{
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Aktivní"_s}, {u"JeNeaktivni"_s, false}});
    insertRow(u"Partneri"_s, {{u"Nazev"_s, u"Zrušený"_s}, {u"JeNeaktivni"_s, true}});
    dm2->fftPartneri.open();
    EXPECT_TRUE(dm2->fftPartneri.locate(u"Nazev"_s, {u"Aktivní"_s}));
    EXPECT_FALSE(dm2->fftPartneri.locate(u"Nazev"_s, {u"Zrušený"_s}));
    dm2->fftPartneriImp.open();
    EXPECT_TRUE(dm2->fftPartneriImp.locate(u"Nazev"_s, {u"Zrušený"_s}));
}

TEST_P(PartnerRulesTest, MachinePartnersShowThePartnersAddressAndDropAFailedRow)
{
    insertRow(u"Partneri"_s,
              {{u"Nazev"_s, u"Servis Brno"_s},
               {u"Mesto"_s, u"Brno"_s},
               {u"Ulice"_s, u"Údolní 5"_s},
               {u"Mail"_s, u"servis@example.cz"_s}});
    const int kod = scalar(u"SELECT Kod FROM Partneri"_s).toInt();
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // M1 is the only machine and therefore the current one. The rows appended below take its
    // number, which is why the test sets nothing but the partner.
    dm->fftStroje.open();
    auto &machinePartners = dm2->fftStrojePartneri;
    machinePartners.open();
    struct Case
    {
        int partner;
        QString town;
        QString mail;
    };
    // A number without a partner is still accepted and stored; the town and mail are then simply
    // empty.
    const Case cases[] = {
        {kod, u"Brno"_s, u"servis@example.cz"_s},
        {kod + 100, QString(), QString()}, // a deleted partner
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.partner);
        machinePartners.append();
        machinePartners[u"Kod"_s] = c.partner;
        machinePartners.post();
        EXPECT_EQ(machinePartners[u"EvidCisloStroje"_s].asString(), u"M1"_s);
        EXPECT_EQ(machinePartners[u"MestoLookUp"_s].asString(), c.town);
        EXPECT_EQ(machinePartners[u"MailCalc"_s].asString(), c.mail);
    }

    // The same partner twice: the error names it and the row is dropped.
    prompt.clear();
    machinePartners.append();
    machinePartners[u"Kod"_s] = kod;
    // No particular exception type is demanded, only that the duplicate fails.
    EXPECT_ANY_THROW(machinePartners.post());
    EXPECT_TRUE(prompt.lastText().endsWith(u"%1 Servis Brno"_s.arg(kod)))
        << prompt.lastText().toStdString();
    // The test does not cancel: the failed post itself has to drop the new row, return to browsing
    // and leave no transaction open.
    EXPECT_EQ(machinePartners.state(), core::data::Dataset::State::Browse);
    EXPECT_FALSE(db().inTransaction());
    // The two rows are those stored by the loop above.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM StrojePartneri"_s).toInt(), 2);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(PartnerRulesTest);

/*
 * Exercises the rules that dm->fftStupneUdrzby applies while a maintenance kind is added, edited,
 * posted or removed. The fixture fills the tables, logs in user 5 and opens that dataset; the
 * tests then assign fields through kinds() and check field values, prompt texts and stored rows. A
 * refused step throws core::data::Abort, sometimes on the assignment itself and sometimes on edit,
 * post or remove. Where a rule asks a question, the answer has to be queued before the call that
 * triggers it.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/modules/TDM.h"

using namespace core::modules;
using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

class MaintenanceKindRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A skip in the base SetUp ends only that function, so without this check the code below
        // would still run.
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"PovUdajeDrUdr"_s, u"Param"_s, u"StupneUdrzby"_s, u"DrUdrAdmin"_s,
                      u"DrUdrRights"_s, u"Stroje"_s, u"StrojeProf"_s, u"StrojeOpr"_s,
                      u"StrojeRadyStup"_s, u"UisParam"_s, u"StupneUdrzbyMat"_s,
                      u"StupneUdrzbyProfs"_s, u"StupneUdrzbyPrac"_s, u"UkonyDrUdr"_s,
                      u"DokumentyUdr"_s, u"Partneri"_s, u"Pracovnici"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 1}, {u"JMENOUIS"_s, u"ADMIN"_s}, {u"TypUIS"_s, 1}});
        // User 5 plays the ordinary user (TypUIS 2) and user 1 the administrator (TypUIS 1); the
        // locking tests depend on the difference.
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 2}});
        insertRow(u"Param"_s,
                  {{u"JeFixDatumDefault"_s, true},
                   {u"JeKalVyjDefault"_s, true},
                   {u"JeDoSouhrnPPdefault"_s, true}});
        // The kind most tests edit: unlocked, not stepped, interval 30. Tests that expect a
        // changed or unchanged interval count from this 30.
        addKind(u"Mazani"_s, u"Nestupnovita"_s, 30);
        dm = &modules->create<TDM>();
        dm->copyLoggedUser(5);
        kinds().open();
    }

    void addKind(const QString &name, const QString &type, int interval, bool locked = false)
    {
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, name},
                   {u"TypUdr"_s, type},
                   {u"Interval"_s, interval},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Zamek"_s, locked}});
    }

    core::data::TableDataset &kinds() { return dm->fftStupneUdrzby; }

    // Brings the named kind into edit state. An Abort from edit() passes through to the caller,
    // which the locking test relies on. A failed ASSERT_TRUE leaves only this helper, so the
    // calling test would carry on.
    void editKind(const QString &name)
    {
        // Rows inserted by SQL after the dataset was opened are picked up here; otherwise locate
        // could miss them.
        kinds().refresh();
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {name}));
        kinds().edit();
    }

    // Counts in the database, not in the dataset, so a pending record that was never posted does
    // not count.
    int storedKinds(const QString &name)
    {
        return scalar(u"SELECT COUNT(*) FROM StupneUdrzby WHERE Nazev = ?"_s, {name}).toInt();
    }

    TDM *dm = nullptr;
};

TEST_P(MaintenanceKindRulesTest, NewKindTakesThePresetTypeAndTheSettingsDefaults)
{
    struct Case
    {
        QString preset;
        QString type;
        bool defaults;
    };
    // No preset gives Stupnovita. Oprava gets false for all three flags although the Param row
    // holds true for each of them.
    const Case cases[] = {{QString(), u"Stupnovita"_s, true},
                          {u"Nestupnovita"_s, u"Nestupnovita"_s, true},
                          {u"Oprava"_s, u"Oprava"_s, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        dm->NovyTypUdr = c.preset;
        kinds().append();
        EXPECT_EQ(kinds()[u"Interval"_s].asInt(), 0);
        EXPECT_EQ(kinds()[u"TypUdr"_s].asString(), c.type);
        EXPECT_EQ(kinds()[u"JeFixDatum"_s].asBool(), c.defaults);
        EXPECT_EQ(kinds()[u"KalVyj"_s].asBool(), c.defaults);
        EXPECT_EQ(kinds()[u"JeDoSouhrnPP"_s].asBool(), c.defaults);
        // Drops the unposted record so that the next case appends afresh with its own preset.
        kinds().cancel();
    }
}

TEST_P(MaintenanceKindRulesTest, IntervalMustSuitTheType)
{
    struct Case
    {
        QString type;
        QString control;
        int interval;
        // Expected prompt text; empty means that the post must succeed.
        QString refusal;
    };
    // With KAL, stepped and non-stepped kinds need an interval above 0, while Oprava accepts 0 and
    // refuses 5. With DG a stepped kind may keep 0.
    const Case cases[] = {
        {u"Stupnovita"_s, u"KAL"_s, 0, u"Zadejte u stupň. a nest. údržeb interval větší jak 0!"_s},
        {u"Nestupnovita"_s, u"KAL"_s, 0,
         u"Zadejte u stupň. a nest. údržeb interval větší jak 0!"_s},
        {u"Oprava"_s, u"KAL"_s, 5, u"Zadejte u opravy interval 0!"_s},
        {u"Oprava"_s, u"KAL"_s, 0, QString()},
        {u"Stupnovita"_s, u"DG"_s, 0, QString()},
        {u"Stupnovita"_s, u"KAL"_s, 14, QString()},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString name = u"K%1"_s.arg(++n);
        SCOPED_TRACE(name.toStdString());
        // The first two cases expect the same text, so a leftover prompt could otherwise hide a
        // missing one.
        prompt.clear();
        kinds().append();
        kinds()[u"Nazev"_s] = name;
        kinds()[u"TypUdr"_s] = c.type;
        kinds()[u"RidU"_s] = c.control;
        kinds()[u"Interval"_s] = QVariant(c.interval);
        if (c.refusal.isEmpty()) {
            kinds().post();
            EXPECT_EQ(storedKinds(name), 1);
        } else {
            EXPECT_THROW(kinds().post(), core::data::Abort);
            EXPECT_EQ(prompt.lastText(), c.refusal);
            kinds().cancel();
            EXPECT_EQ(storedKinds(name), 0);
        }
    }
}

TEST_P(MaintenanceKindRulesTest, FrequencyPresetsTheIntervalOfANonSteppedKindOnly)
{
    editKind(u"Mazani"_s);
    kinds()[u"Frekvence"_s] = u"ctvrtletne"_s;
    // The quarterly frequency replaces the interval of 30 with 90.
    EXPECT_EQ(kinds()[u"Interval"_s].asInt(), 90);
    // Turning the kind into a stepped one clears the frequency already entered.
    kinds()[u"TypUdr"_s] = u"Stupnovita"_s;
    EXPECT_TRUE(kinds()[u"Frekvence"_s].isNull());
    EXPECT_EQ(prompt.lastText(),
              u"Frekvence byla vymazána\nLze zadat pouze u nestupňovité údržby!"_s);
    // On a stepped kind the frequency is wiped again at once and the interval stays at 90.
    kinds()[u"Frekvence"_s] = u"rocne"_s;
    EXPECT_TRUE(kinds()[u"Frekvence"_s].isNull());
    EXPECT_EQ(kinds()[u"Interval"_s].asInt(), 90);
    EXPECT_THROW(kinds()[u"TypUdr"_s] = u"Jina"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Vyberte z nabízených možností!"_s);
}

TEST_P(MaintenanceKindRulesTest, NameIsStoredWithoutSurroundingBlanks)
{
    kinds().append();
    kinds()[u"Nazev"_s] = u" ABC "_s;
    // The append leaves type Stupnovita and interval 0, a pair that post can refuse, so a positive
    // interval keeps the name as the only issue.
    kinds()[u"Interval"_s] = QVariant(7);
    kinds().post();
    EXPECT_EQ(
        prompt.lastText(),
        u"Na začátku a konci Názvu druhu údržby nelze vkládat mezery!\nMezery budou odstraněny."_s);
    EXPECT_EQ(storedKinds(u"ABC"_s), 1);
}

TEST_P(MaintenanceKindRulesTest, AKindInUseCannotBeDeletedRenamedOrRetyped)
{
    // Machine M1 names the kind in NazevUdrzba3, and this reference alone puts the kind in use.
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"NazevUdrzba3"_s, u"Mazani"_s}});
    editKind(u"Mazani"_s);
    // Renaming and retyping are refused on assignment, before any post.
    EXPECT_THROW(kinds()[u"Nazev"_s] = u"Promazani"_s, core::data::Abort);
    EXPECT_THROW(kinds()[u"TypUdr"_s] = u"Stupnovita"_s, core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    kinds().cancel();
    EXPECT_THROW(kinds().remove(), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Nelze!"_s);
    EXPECT_EQ(storedKinds(u"Mazani"_s), 1);

    db().exec(u"DELETE FROM Stroje"_s);
    // Once no machine refers to the kind, removal goes ahead on a Yes.
    prompt.queueAnswer(Answer::Yes);
    kinds().remove();
    EXPECT_EQ(storedKinds(u"Mazani"_s), 0);
}

TEST_P(MaintenanceKindRulesTest, LockedKindIsEditableOnlyByItsAdministratorsAfterUnlocking)
{
    addKind(u"Revize"_s, u"Stupnovita"_s, 365, true);
    // User 5 has no DrUdrAdmin row for this kind yet, so he is turned away without being asked.
    EXPECT_THROW(editKind(u"Revize"_s), core::data::Abort);
    EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Nelze provést!"_s);

    insertRow(u"DrUdrAdmin"_s, {{u"IDprof"_s, u"Revize"_s}, {u"KODUIS"_s, 5}});
    // With the row in place he is asked whether to unlock. A No still aborts the edit and leaves
    // Zamek set in the table.
    prompt.queueAnswer(Answer::No);
    EXPECT_THROW(editKind(u"Revize"_s), core::data::Abort);
    EXPECT_TRUE(scalar(u"SELECT Zamek FROM StupneUdrzby WHERE Nazev = 'Revize'"_s).toBool());

    dm->copyLoggedUser(1); // an administrator without a row of his own
    prompt.queueAnswer(Answer::Yes);
    editKind(u"Revize"_s);
    EXPECT_EQ(prompt.lastText(), u"Věta je zamčená. Odemknout?"_s);
    EXPECT_TRUE(kinds().isEditing());
    EXPECT_FALSE(kinds()[u"Zamek"_s].asBool());
}

TEST_P(MaintenanceKindRulesTest, LockingAsAnOrdinaryUserOffersTheAdministration)
{
    editKind(u"Mazani"_s);
    // The Yes makes user 5 an administrator of the kind he locks. Without such a row he would be
    // refused at his next edit, as the test above shows.
    prompt.queueAnswer(Answer::Yes);
    kinds()[u"Zamek"_s] = true;
    kinds().post();
    EXPECT_EQ(scalar(u"SELECT KODUIS FROM DrUdrAdmin WHERE IDprof = 'Mazani'"_s).toInt(), 5);
}

TEST_P(MaintenanceKindRulesTest, DiagnosticRatesFollowEachOtherOnce)
{
    editKind(u"Mazani"_s);
    // The period comes first because both other values are worked out from it: 10 / 3 gives 3
    // whole days.
    kinds()[u"PeriodaDg"_s] = 10.0;
    kinds()[u"PrDenNapoc"_s] = 3.0;
    EXPECT_EQ(kinds()[u"DnuNaPerDg"_s].asInt(), 3);
    // Feeding the rounded 3 back would give 10 / 3 = 3.33 here instead of the 3.0 entered.
    EXPECT_DOUBLE_EQ(kinds()[u"PrDenNapoc"_s].asFloat(), 3.0) << "no ping-pong back";
    kinds()[u"DnuNaPerDg"_s] = QVariant(4);
    // The other direction: 10 / 4 = 2.5.
    EXPECT_DOUBLE_EQ(kinds()[u"PrDenNapoc"_s].asFloat(), 2.5);
    EXPECT_EQ(kinds()[u"DnuNaPerDg"_s].asInt(), 4);
}

TEST_P(MaintenanceKindRulesTest, IntervalAndToleranceChangesAreNoticed)
{
    editKind(u"Mazani"_s);
    // Writing the value already held, 30, does not count as a change.
    kinds()[u"Interval"_s] = QVariant(30);
    EXPECT_FALSE(dm->JeZmenaIntervalu);
    kinds()[u"Interval"_s] = QVariant(60);
    EXPECT_TRUE(dm->JeZmenaIntervalu);
    // Reset by hand so that the next check shows Te raising the flag on its own.
    dm->JeZmenaIntervalu = false;
    kinds()[u"Te"_s] = QVariant(2);
    EXPECT_TRUE(dm->JeZmenaIntervalu);
}

TEST_P(MaintenanceKindRulesTest, KindShowsItsRequiredFieldsPartnerAndDocuments)
{
    // Cizi belongs to another kind and must not show up for Mazani. The two Mazani rows are both
    // inserted and spelled in ascending order, so the expected text does not tell which order is
    // applied.
    const std::pair<QString, QString> required[] = {
        {u"Mazani"_s, u"Prostoj"_s}, {u"Jine"_s, u"Cizi"_s}, {u"Mazani"_s, u"Trvani"_s}};
    for (const auto &[kind, field] : required)
        insertRow(
            u"PovUdajeDrUdr"_s,
            {{u"DrUdr"_s, kind}, {u"Field"_s, field}, {u"Caption"_s, QString(field + u" (h)"_s)}});
    insertRow(u"Partneri"_s, {{u"Kod"_s, 3}, {u"Nazev"_s, u"Servis s.r.o."_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 10}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    addKind(u"Seřízení"_s, u"Nestupnovita"_s, 7);
    db().exec(u"UPDATE StupneUdrzby SET Partner = ?, ZodOsoba = ? WHERE Nazev = ?"_s,
              {3, 10, u"Mazani"_s});
    for (const QString &kind : {u"Mazani"_s, u"Seřízení"_s})
        insertRow(u"DokumentyUdr"_s,
                  {{u"DruhUdrzby"_s, kind}, {u"FileName"_s, QString(kind + u".pdf"_s)}});

    struct Case
    {
        QString kind;
        QVariant requiredFields;
        QVariant partner;
        QVariant responsible;
        QString document;
    };
    // Each caption is followed by a semicolon, the last one too. Seřízení has no required fields,
    // partner or responsible person, and expects an invalid QVariant rather than an empty string.
    const Case cases[] = {
        {u"Mazani"_s, u"Prostoj (h);Trvani (h);"_s, u"Servis s.r.o."_s, u"Novák"_s,
         u"Mazani.pdf"_s},
        {u"Seřízení"_s, {}, {}, {}, u"Seřízení.pdf"_s},
    };
    kinds().refresh();
    auto &documents = dm->nxDokumentyUdr;
    // Opened once, before the loop: the documents have to follow the current kind, showing one row
    // of the two stored after each locate.
    documents.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        ASSERT_TRUE(kinds().locate(u"Nazev"_s, {c.kind}));
        EXPECT_EQ(kinds()[u"ReguiredFields"_s].value(), c.requiredFields);
        EXPECT_EQ(kinds()[u"PartnerNazevCalc"_s].value(), c.partner);
        EXPECT_EQ(kinds()[u"PrijmeniZodOsobyLookUp"_s].value(), c.responsible);
        EXPECT_EQ(documents.recordCount(), 1);
        EXPECT_EQ(documents[u"FileName"_s].asString(), c.document);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(MaintenanceKindRulesTest);

} // namespace

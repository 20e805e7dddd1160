/*
 * Checks the per-user rules of TDM2: the address built for text messages, the two questions before
 * an import row is deleted and the tables a read-only user may still write. The fixture points the
 * modules at a temporary ini file, logs user 5 in through TDM and only then creates TDM2, whose
 * datasets use that user. Each test works through a table of cases on the datasets and checks
 * calculated fields, prompts or the stored rows.
 */
#include "ModuleFixture.h"

#include "core/data/Abort.h"
#include "core/data/DatasetError.h"
#include "core/data/ReadOnlyMode.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace core::modules;
using namespace Qt::StringLiterals;
using core::Prompt;
using core::data::Abort;
using core::data::Dataset;

namespace {

class UserSettingsRulesTest : public modulestest::ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Uis"_s, u"UisParam"_s, u"HlasImpRuc"_s, u"MatCis"_s, u"MenuRights"_s});
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 5}, {u"JMENOUIS"_s, u"NOVAK"_s}, {u"TypUIS"_s, 3}});
        // The address of a message is put together from these domains, so each operator gets a
        // distinct one that the test can recognise.
        settings.setValue(u"Sms/EurotelO2Domain"_s, u"sms.eurotel.example"_s);
        settings.setValue(u"Sms/TMobileDomain"_s, u"sms.t-mobile.example"_s);
        settings.setValue(u"Sms/VodafoneDomain"_s, u"vodafonemail.example"_s);
        modules->context().registry = &settings;
        dm = &modules->create<TDM>();
        // User 5 is logged in before TDM2 exists; new rows of fftUisParam take their KodUIS from
        // this login.
        dm->copyLoggedUser(5);
        dm2 = &modules->create<TDM2>();
    }

    void addImportRow(int alarm)
    {
        insertRow(u"HlasImpRuc"_s, {{u"KodUIS"_s, 5}, {u"IDalarm"_s, alarm}});
    }
    int importRows() { return scalar(u"SELECT COUNT(*) FROM HlasImpRuc"_s).toInt(); }

    QTemporaryDir folder;
    // Built from the folder's path, so it has to stay declared after the folder.
    QSettings settings{folder.filePath(u"velmaris.ini"_s), QSettings::IniFormat};
    TDM *dm = nullptr;
    TDM2 *dm2 = nullptr;
};

TEST_P(UserSettingsRulesTest, TheSmsAddressFollowsTheOperator)
{
    struct Case
    {
        QString provider;
        QString gateway;
        QString address;
    };
    // Vodafone addresses start with RegJmeno, the others with the mobile number. The company
    // gateway takes its domain from SMSbrana, and an empty one leaves the address ending in the at
    // sign. An operator outside the list gives no address at all.
    const Case cases[] = {
        {u"Eurotel"_s, QString(), u"+420601111222@sms.eurotel.example"_s},
        {u"O2"_s, QString(), u"+420601111222@sms.eurotel.example"_s},
        {u"T-Mobile"_s, QString(), u"+420601111222@sms.t-mobile.example"_s},
        {u"Vodafone"_s, QString(), u"novak.jan@vodafonemail.example"_s},
        {u"Firemní SMS brána"_s, u"brana.firma.example"_s, u"+420601111222@brana.firma.example"_s},
        {u"Firemní SMS brána"_s, QString(), u"+420601111222@"_s},
        {u"Jiný"_s, QString(), QString()},
    };
    Dataset &all = dm2->fftUisParamAll;
    all.open();
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.provider + u' ' + c.gateway).toStdString());
        all.append();
        all[u"KodUIS"_s] = 5;
        all[u"Mobil"_s] = u"+420601111222"_s;
        all[u"RegJmeno"_s] = u"novak.jan"_s;
        all[u"Operator"_s] = c.provider;
        all[u"SMSbrana"_s] = c.gateway;
        all.post();
        EXPECT_EQ(all[u"TvarEmailSMS"_s].asString(), c.address);
        // The role 3 is not a value of this row; it is looked up from the user in Uis.
        EXPECT_EQ(all[u"TypUisLookUp"_s].asInt(), 3);
        // Takes the row away again, so each case works with a single settings row for user 5.
        all.remove();
    }
    // The logged user's own row carries the same address.
    insertRow(u"UisParam"_s, {{u"KodUIS"_s, 5}, {u"Mobil"_s, u"777"_s}, {u"Operator"_s, u"O2"_s}});
    dm2->fftUisParam.open();
    EXPECT_EQ(dm2->fftUisParam[u"TvarEmailSMS"_s].asString(), u"777@sms.eurotel.example"_s);
}

TEST_P(UserSettingsRulesTest, AnImportRowIsDeletedOnlyAfterBothQuestions)
{
    struct Case
    {
        std::vector<Prompt::Answer> answers;
        int questions;
        bool deleted;
    };
    // A No ends the matter at once, so the first case asks one question only. Deleting takes a Yes
    // to both.
    const Case cases[] = {
        {{Prompt::Answer::No}, 1, false},
        {{Prompt::Answer::Yes, Prompt::Answer::No}, 2, false},
        {{Prompt::Answer::Yes, Prompt::Answer::Yes}, 2, true},
    };
    Dataset &imports = dm2->nxHlasImpRuc;
    int alarm = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.questions);
        // Each row gets an alarm number of its own.
        addImportRow(++alarm);
        imports.isActive() ? imports.refresh() : imports.open();
        prompt.clear();
        for (const Prompt::Answer answer : c.answers)
            prompt.queueAnswer(answer);
        if (c.deleted)
            imports.remove();
        else
            EXPECT_THROW(imports.remove(), Abort);
        EXPECT_EQ(prompt.shown().size(), c.questions);
        EXPECT_EQ(prompt.shown().front().text,
                  u"Chcete odstranit aktuální řádek importu!\n\rOpravdu odstranit?"_s);
        EXPECT_EQ(prompt.shown().front().icon, Prompt::Icon::Warning);
        // Clears the rows that a refusal kept. Plain SQL does not go through the dataset and so
        // asks nothing.
        db().exec(u"DELETE FROM HlasImpRuc"_s);
    }

    // The import deletes its rows without a word.
    addImportRow(10);
    addImportRow(11);
    imports.refresh();
    prompt.clear();
    {
        // The returned object has to be held in a named variable: the questions are off while it
        // lives, and ImportHlaseniBezi is false again after the block. A temporary would end at
        // once.
        const auto importing = dm2->importRunning();
        // Relies on remove moving on to a remaining row, so the loop ends when the dataset is
        // empty.
        while (!imports.isEmpty())
            imports.remove();
    }
    EXPECT_FALSE(dm2->ImportHlaseniBezi);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(importRows(), 0);
}

TEST_P(UserSettingsRulesTest, AReadOnlyUserWritesOnlyTheTablesMarkedForIt)
{
    // The mode covers the datasets of dm2 only and is told directly that the user is read-only;
    // the row of user 5 in Uis does not set this.
    core::data::ReadOnlyMode mode({dm2});
    mode.setUserReadOnly(true);
    mode.NastavReadOnly();
    struct Case
    {
        core::data::TableDataset *rows;
        bool writable;
    };
    // Only the flag is read here and no dataset is opened, so tables that the fixture does not
    // create can be listed too.
    const Case cases[] = {
        {&dm2->fftUisParam, true},        {&dm2->fftUisParamAll, true},
        {&dm2->tblUiStRightFiltry, true}, {&dm2->nxMenuRights, true},
        {&dm2->nxHlasImpRuc, true},       {&dm2->nxEWO, true},
        {&dm2->nxEWOhlas, true},          {&dm2->tblDokumentyHla, true},
        {&dm2->fftMatCis, false},         {&dm2->fftPracRightsAll, false},
        {&dm2->tblPracRights, false},     {&dm2->fftPartneri, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows->name().toStdString());
        EXPECT_EQ(c.rows->isReadOnly(), !c.writable);
    }
    // Writing through them: the own settings row is stored, a material is not.
    Dataset &own = dm2->fftUisParam;
    own.open();
    // KodUIS is not assigned; the stored row gets 5 from the logged user, as the query shows.
    own.append();
    own[u"Operator"_s] = u"O2"_s;
    own.post();
    EXPECT_EQ(scalar(u"SELECT KodUIS FROM UisParam"_s).toInt(), 5);
    dm2->fftMatCis.open();
    // The refusal comes at the append already, as a DatasetError and not an Abort, so there is no
    // row to cancel.
    EXPECT_THROW(dm2->fftMatCis.append(), core::data::DatasetError);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM MatCis"_s).toInt(), 0);
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(UserSettingsRulesTest);

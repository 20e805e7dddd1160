/*
 * Runs the unlock form against a real database lock. The fixture creates the ZamekG table and
 * stores one lock row in the database that the base SetUp provides, so the base must run first.
 * The test then types a wrong and a right password into the same form and checks both the dialog
 * and the lock.
 */
#include "LoginDatabase.h"

#include "core/log/VypisLog.h"
#include "core/login/ProgramLock.h"
#include "core/login/ProgramLockFile.h"
#include "core/login/ProgramUnlockLogic.h"
#include "core/login/forms/ProgramUnlockForm.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QLineEdit>

using namespace core::login;
using namespace Qt::StringLiterals;

namespace {

class ProgramUnlockFormTest : public logintest::LoginDatabaseTest
{
protected:
    void SetUp() override
    {
        LoginDatabaseTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches db().
        if (IsSkipped())
            return;
        core::log::VypisLog log;
        core::schema::TableDesigner(db(), *core::schema::findTable(u"ZamekG"_s),
                                    core::schema::allTables(), log)
            .makeTable();
        ProgramLock(db()).insert({1, u"novak"_s, u"Jan Novák"_s, clock.now(), u"10:00"_s},
                                 hashOf(u"Zamek123"_s));
    }
};

TEST_P(ProgramUnlockFormTest, AWrongPasswordIsClearedAndTheRightOneUnlocks)
{
    ProgramLock lock(db());
    const ProgramLockFile file(context->baseFolder, u"Data"_s);
    ProgramUnlockLogic logic(lock, file, prompt, ProgramUnlockLogic::Origin::Menu, u"Data"_s);
    ProgramUnlockForm form(logic);
    form.show();
    form.UserNameEdit()->setText(u"novak"_s);

    form.PasswordEdit()->setText(u"spatne"_s);
    form.OkBtnClick();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.PasswordEdit()->text().isEmpty());

    form.PasswordEdit()->setText(u"Zamek123"_s);
    form.OkBtnClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Accepted only describes the dialog; this shows that the lock was released as well.
    EXPECT_FALSE(lock.isLocked());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Sqlite, ProgramUnlockFormTest,
                         ::testing::Values(core::db::Backend::Sqlite), ::testsupport::backendName);

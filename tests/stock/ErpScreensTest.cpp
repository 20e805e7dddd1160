#include "FakeAbraClient.h"
#include "ScreenFixture.h"
#include "Screenshot.h"
#include "ScriptedSapRfc.h"
#include "StockRows.h"

#include "admin/directory/InstallationSettings.h"
#include "core/db/Connection.h"
#include "stock/erp/SapMaterialImport.h"
#include "stock/forms/TfmImports.h"
#include "stock/forms/TfrmSAP.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::erp::AbraClient;

namespace {

class ErpScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"MatCis"_s, stocktest::materialRow(u"A"_s, u"Díl A"_s, 5, 10, {}));
        abra->cards = {{u"1"_s, u"M1"_s, {u"A"_s, u"Díl A z ABRY"_s, u"ks"_s, 9}},
                       {u"2"_s, u"M1"_s, {u"B"_s, u"Díl B"_s, u"ks"_s, 4}}};
        testsupport::declareStockModules(*rfc);
        rfc->tableNames.insert(stock::erp::SapMaterialImport::functionName,
                               {u"I_MARA"_s, u"I_MESSAGE"_s});
    }

    app::ProgramServices programServices() override
    {
        app::ProgramServices services = ScreenTest::programServices();
        services.stock.abra = abra;
        services.stock.sap = rfc;
        return services;
    }

    QString name(const QString &code)
    {
        return db().scalar(u"SELECT NazevMat FROM MatCis WHERE KodMat = ?"_s, {code}).toString();
    }

    std::shared_ptr<testsupport::FakeAbraClient> abra =
        std::make_shared<testsupport::FakeAbraClient>();
    std::shared_ptr<testsupport::ScriptedSapRfc> rfc =
        std::make_shared<testsupport::ScriptedSapRfc>();
};

TEST_P(ErpScreensTest, StoreCardsFromTheMenuLogOnOncePerDialog)
{
    openFromMenu(u"ABRAhromadnimporty1"_s, [&](QWidget &shown) {
        auto *imports = dynamic_cast<stock::TfmImports *>(&shown);
        ASSERT_TRUE(imports) << shown.objectName().toStdString();
        EXPECT_EQ(imports->pages()->currentIndex(), 0);
        shelltest::saveScreenshot(shown, u"abra-imports"_s);
        // A wrong password first: refused, nothing changes.
        prompt.queueInput(u"abra"_s);
        prompt.queueInput(u"spatne"_s);
        abra->picks[AbraClient::Roll::StoreMenuItems] = u"M1"_s;
        QTest::mouseClick(imports->btnImportSkladKarty(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Přístup odepřen! Neplatné přihlašovací údaje."_s);
        EXPECT_EQ(name(u"A"_s), u"Díl A"_s);

        prompt.queueInput(u"abra"_s);
        prompt.queueInput(u"tajne"_s);
        QTest::mouseClick(imports->btnImportSkladKarty(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
        EXPECT_EQ(name(u"A"_s), u"Díl A z ABRY"_s);
        EXPECT_EQ(name(u"B"_s), u"Díl B"_s);

        abra->cards[0].card.quantity = 1;
        QTest::mouseClick(imports->btnRefreshStavu(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Refresh proběhl v pořádku."_s);
        EXPECT_EQ(abra->logons, 2) << "the logon holds for the dialog";
    });
    EXPECT_EQ(db().scalar(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'A'"_s).toDouble(), 1);
}

TEST_P(ErpScreensTest, TheSapPasswordIsKeptSealedOutsideTheTable)
{
    openFromMenu(u"SAPimporty1"_s, [&](QWidget &shown) {
        auto *sap = dynamic_cast<stock::TfrmSAP *>(&shown);
        ASSERT_TRUE(sap) << shown.objectName().toStdString();
        sap->pages()->setCurrentIndex(0);
        shelltest::saveScreenshot(shown, u"sap-imports-logon"_s);
        QTest::keyClicks(sap->logonField(u"UIS"_s), u"novak"_s);
        QTest::keyClicks(sap->logonField(u"Password"_s), u"Heslo123"_s);
        QTest::mouseClick(shown.findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
    });
    EXPECT_EQ(db().scalar(u"SELECT UIS FROM SAPLogOn"_s).toString(), u"novak"_s);
    EXPECT_EQ(db().scalar(u"SELECT Password FROM SAPLogOn"_s).toString(), QString());
    const QString installation =
        admin::directory::InstallationSettings::besideStore(registry->fileName());
    QFile file(installation);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Heslo123"));

    // Opened again, the dialog shows the password it keeps.
    openFromMenu(u"SAPimporty1"_s, [&](QWidget &shown) {
        auto *sap = dynamic_cast<stock::TfrmSAP *>(&shown);
        ASSERT_TRUE(sap);
        EXPECT_EQ(sap->logonField(u"Password"_s)->text(), u"Heslo123"_s);
        EXPECT_EQ(sap->logonField(u"Password"_s)->echoMode(), QLineEdit::Password);
    });
}

TEST_P(ErpScreensTest, SapMasterImportFromItsButton)
{
    rfc->handlers.insert(stock::erp::SapMaterialImport::functionName, [](auto &call) {
        call.table(u"I_MARA"_s).add({u"A"_s, u"Díl A ze SAP"_s, u"ND"_s, u"G1"_s, u"ks"_s});
        return true;
    });
    openFromMenu(u"SAPimporty1"_s, [&](QWidget &shown) {
        auto *sap = dynamic_cast<stock::TfrmSAP *>(&shown);
        ASSERT_TRUE(sap);
        QTest::mouseClick(sap->btnImportCISMAT(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Import proběhl O.K."_s);
    });
    EXPECT_EQ(name(u"A"_s), u"Díl A ze SAP"_s);
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM CisSkupMat WHERE Skupina = 'G1'"_s).toString(),
              u"G1"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(ErpScreensTest);

} // namespace

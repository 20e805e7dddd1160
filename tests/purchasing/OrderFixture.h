#pragma once

#include "ScreenFixture.h"
#include "TestServers.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/forms/TfrmVyberRadyObj.h"
#include "purchasing/orders/OrderSeriesChoice.h"
#include "shell/forms/TfrmMain.h"
#include "ui/forms/DatasetNavigator.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QUuid>

#include <optional>

namespace purchasingtest {

// Three order series of the administrator: "Nákup" where he issues,
// "Servis" where he only reads and the inactive "Archiv"; a supplier and two
// catalogue materials. Program is the program's data (apptest::ProgramTest)
// or the program with its screens (apptest::ScreenTest).
template<class Program>
class OrderData : public Program
{
protected:
    void SetUp() override
    {
        Program::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->db().exec(
            QStringLiteral("INSERT INTO Param (FormEditor, Currency, AdrKod) VALUES (?, ?, ?)"),
            {false, QStringLiteral("Kč"), QStringLiteral("K1")});
        // The installation rules read the workstation's settings.
        this->data->modules.context().registry = this->registry.get();
        issuing = this->addOrderSeries(QStringLiteral("Nákup"));
        reading = this->addOrderSeries(QStringLiteral("Servis"), false);
        inactive = this->addOrderSeries(QStringLiteral("Archiv"), true, true);
        this->insertRow(QStringLiteral("Partneri"),
                        {{QStringLiteral("Nazev"), QStringLiteral("Dodavatel a.s.")},
                         {QStringLiteral("Mesto"), QStringLiteral("Brno")}});
        supplier = this->db().scalar(QStringLiteral("SELECT MAX(Kod) FROM Partneri")).toInt();
        for (const QString &code : {QStringLiteral("M1"), QStringLiteral("M2")})
            this->insertRow(
                QStringLiteral("MatCis"),
                {{QStringLiteral("KodMat"), code},
                 {QStringLiteral("NazevMat"), QString(QStringLiteral("Ložisko ") + code)},
                 {QStringLiteral("Jednotka"), QStringLiteral("ks")}});
    }

    core::modules::TDMobj &obj() { return this->template module<core::modules::TDMobj>(); }
    core::data::TableDataset &orders() { return obj().fftObjH; }
    core::data::TableDataset &rows() { return obj().fftObjR; }

    // An order stored straight in the database; answers its CisObj.
    qint64 addOrder(const QVariant &series, const QVariantMap &more = {})
    {
        QVariantMap values = more;
        values.insert(QStringLiteral("IDradyObj"), series);
        if (!values.contains(QStringLiteral("Partner")))
            values.insert(QStringLiteral("Partner"), supplier);
        if (!values.contains(QStringLiteral("DatVyst")))
            values.insert(QStringLiteral("DatVyst"), QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
        this->insertRow(QStringLiteral("ObjH"), values);
        return this->db().scalar(QStringLiteral("SELECT MAX(CisObj) FROM ObjH")).toLongLong();
    }

    // Makes this workstation one of an installation's (Purchasing/...).
    void beInstallation(const QString &setting)
    {
        this->registry->setValue(setting, QStringLiteral("K1"));
    }

    int issuing = 0;
    int reading = 0;
    int inactive = 0;
    int supplier = 0;
};
// The order data with the program's screens.
class OrderScreenTest : public OrderData<apptest::ScreenTest>
{
protected:
    // Runs check on the series choice the order menu item shows, before it
    // is closed.
    void whenSeriesChoiceShows(std::function<void(purchasing::TfrmVyberRadyObj &)> check)
    {
        whenModalShows([check = std::move(check)](QWidget &shown) {
            auto *dialog = qobject_cast<purchasing::TfrmVyberRadyObj *>(&shown);
            ASSERT_TRUE(dialog) << "the series choice shows first";
            check(*dialog);
        });
    }

    // The order form from its menu item, through the series choice's OK on
    // a series.
    void openOrders(int series, std::function<void(purchasing::TfrmObjednavky &)> check)
    {
        whenSeriesChoiceShows([series](purchasing::TfrmVyberRadyObj &dialog) {
            ASSERT_TRUE(dialog.choice().series().locate(QStringLiteral("ID"), {series}));
            dialog.okButton()->click();
        });
        openRegisterFromMenu(QStringLiteral("Objednvky1"), [&](QWidget &shown) {
            auto *form = qobject_cast<purchasing::TfrmObjednavky *>(&shown);
            ASSERT_TRUE(form);
            check(*form);
        });
    }

    // A new order through the navigator's insert; the partner register that
    // opens at once takes the supplier, or is cancelled.
    void insertOrder(purchasing::TfrmObjednavky &form, bool choosePartner = true)
    {
        whenModalShows([this, choosePartner](QWidget &shown) {
            if (!choosePartner)
                return;
            auto &partners = module<core::modules::TDM2>().fftPartneri;
            ASSERT_TRUE(partners.locate(QStringLiteral("Kod"), {supplier}));
            ASSERT_TRUE(QMetaObject::invokeMethod(&shown, "accept"));
        });
        form.fullNavigator()->button(ui::forms::DatasetNavigator::Button::Insert)->click();
    }
};

// The same with three more users (2 to 4, "Schvalovatel n"), every user with
// an address of this test's own, and the mail settings of the test script's
// SMTP server when it runs.
template<class Orders>
class OrderMailData : public Orders
{
protected:
    void SetUp() override
    {
        Orders::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        mark = QUuid::createUuid().toString(QUuid::Id128).left(12);
        this->db().exec(QStringLiteral("UPDATE UisParam SET Mail = ? WHERE KodUIS = 1"),
                        {address(1)});
        for (int user : {2, 3, 4}) {
            this->insertRow(
                QStringLiteral("Uis"),
                {{QStringLiteral("KODUIS"), user},
                 {QStringLiteral("JMENOUIS"), QString(QStringLiteral("U") + QString::number(user))},
                 {QStringLiteral("CELEJMENO"),
                  QString(QStringLiteral("Schvalovatel ") + QString::number(user))}});
            this->insertRow(
                QStringLiteral("UisParam"),
                {{QStringLiteral("KodUIS"), user}, {QStringLiteral("Mail"), address(user)}});
        }
    }

    QString address(int user) const
    {
        return QString(QStringLiteral("u") + QString::number(user) + QStringLiteral("-") + mark
                       + QStringLiteral("@example.test"));
    }

    // Mail through the test script's SMTP server, when it runs.
    bool mailThroughServer()
    {
        server = testsupport::smtpServer();
        if (!server)
            return false;
        this->db().exec(
            QStringLiteral("INSERT INTO Eparam (SMTPtype, SMTPhost, SMTPport, SMTPuserID, "
                           "SMTPpassword, SMTPmail) VALUES (?, ?, ?, ?, ?, ?)"),
            {2, QStringLiteral("localhost"), server->port, server->user, server->password,
             QStringLiteral("nakup@example.test")});
        this->registry->setValue(QStringLiteral("SMTP/CAFile"), server->certificate);
        return true;
    }

    QString mark;
    std::optional<testsupport::SmtpServer> server;
};

// The mail users with the program's screens, and without them for the
// purchasing logic.
class OrderMailTest : public OrderMailData<OrderScreenTest>
{ };
class OrderMailLogicTest : public OrderMailData<OrderData<apptest::ProgramTest>>
{ };

} // namespace purchasingtest

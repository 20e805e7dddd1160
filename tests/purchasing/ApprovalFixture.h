#pragma once

#include "OrderFixture.h"

#include "core/modules/TDM.h"
#include "core/services/Money.h"
#include "purchasing/approval/ApprovalMail.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/approval/SendForApproval.h"
#include "purchasing/forms/ApprovalMailer.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

namespace approvaltest {

using Answer = core::Prompt::Answer;
using core::services::Money;
using namespace Qt::StringLiterals;

// Notices kept as they would leave.
class KeptMail : public purchasing::approval::ApprovalMail
{
public:
    void send(const purchasing::approval::ApprovalNotice &notice) override { sent.append(notice); }
    QList<purchasing::approval::ApprovalNotice> sent;
};

// Orders of the administrator's issuing series ready to send for approval,
// approvers and the decisions they make, over Orders (the order data with
// the mail users, with or without the program's screens).
template<class Orders>
class ApprovalData : public Orders
{
protected:
    void SetUp() override
    {
        Orders::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->insertRow(
            u"MatCis"_s,
            {{u"KodMat"_s, u"M3"_s}, {u"NazevMat"_s, u"Řemen"_s}, {u"ObjMnoz"_s, 10.0}});
        // A series without a limit refuses every order above 0.
        this->db().exec(u"UPDATE RadyObj SET MaxKc = ? WHERE ID = ?"_s,
                        {Money::fromWhole(100000).toSqlValue(), this->issuing});
    }

    void addApprover(int series, int user, int level, bool inForce = true, bool main = true)
    {
        this->insertRow(u"PostSchObj"_s,
                        {{u"IDradyObj"_s, series},
                         {u"SchUis"_s, user},
                         {u"PoradiRozh"_s, level},
                         {u"JePlatny"_s, inForce},
                         {u"JeHlavni"_s, main}});
    }

    // An order of the administrator in the issuing series, ready to send,
    // with one row of M3 (4 pieces at 250, one received).
    // An order of 4 M3 (1 received) at the unit price, for approval.
    qint64 readyOrder(const QVariantMap &more = {}, qint64 price = 250)
    {
        QVariantMap values{{u"ZapsalKodUis"_s, 1},
                           {u"PCisObj"_s, QString(u"OBJ-"_s + this->mark)},
                           {u"SchvalitDo"_s, QDateTime(QDate(2025, 1, 10), QTime(0, 0))}};
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        const qint64 order = this->addOrder(this->issuing, values);
        this->insertRow(u"ObjR"_s,
                        {{u"CisObj"_s, order},
                         {u"Por"_s, 1},
                         {u"KodMat"_s, u"M3"_s},
                         {u"Mnozstvi"_s, 4.0},
                         {u"MnozPrij"_s, 1.0},
                         {u"NabCenaKc"_s, Money::fromWhole(price).toSqlValue()}});
        return order;
    }

    // "Poslat ke schválení" of the order as the administrator, without its
    // form; hook: the sending's step hook.
    bool send(qint64 order,
              std::function<void(purchasing::approval::SendForApproval::Step)> hook = {})
    {
        return standOn(order) && sendCurrent(std::move(hook));
    }
    // The order lists read afresh and standing on the order.
    bool standOn(qint64 order)
    {
        this->orders().isActive() ? this->orders().refresh() : this->orders().open();
        if (!this->orders().locate(u"CisObj"_s, {order}))
            return false;
        if (!this->rows().isActive())
            this->rows().open();
        return true;
    }
    // "Poslat ke schválení" of the order the lists stand on, as read.
    bool sendCurrent(std::function<void(purchasing::approval::SendForApproval::Step)> hook = {})
    {
        purchasing::approval::SendForApproval sending(this->obj(),
                                                      this->template module<core::modules::TDM>(),
                                                      this->prompt, this->clock, *notices, 1);
        sending.setStepHook(std::move(hook));
        return sending.PoslatKeSchvaleni();
    }

    int approvalRows(qint64 order)
    {
        return this->db()
            .scalar(u"SELECT COUNT(*) FROM SchvalObj WHERE IDobj = ?"_s, {order})
            .toInt();
    }
    QVariant header(qint64 order, const QString &field)
    {
        return this->db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {order});
    }
    QVariant row(qint64 order, int user, const QString &field)
    {
        return this->db().scalar(u"SELECT "_s + field
                                     + u" FROM SchvalObj WHERE IDobj = ? AND SchUis = ?"_s,
                                 {order, user});
    }
    bool flagged(int user, const QString &flag = u"JeObjNaSchv"_s)
    {
        return this->db()
            .scalar(u"SELECT "_s + flag + u" FROM Uis WHERE KODUIS = ?"_s, {user})
            .toBool();
    }
    double onOrder()
    {
        return this->db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'M3'"_s).toDouble();
    }

    // The approval notices through the test script's SMTP server, when it
    // runs: from then on the sending and the decisions send them as the
    // program does.
    bool mailThroughServer()
    {
        if (!Orders::mailThroughServer())
            return false;
        this->db().exec(u"UPDATE Param SET PoslatMailObj = ?"_s, {true});
        programMail = std::make_unique<purchasing::ApprovalMailer>(*this->context);
        notices = programMail.get();
        return true;
    }
    // The messages the server accepted for a user of this test.
    int receivedBy(int user) const
    {
        int found = 0;
        QDir store(this->server->store);
        for (const QString &name : store.entryList({u"*.eml"_s}, QDir::Files)) {
            QFile file(store.filePath(name));
            if (file.open(QIODevice::ReadOnly)
                && QString::fromUtf8(file.readAll()).contains(this->address(user)))
                ++found;
        }
        return found;
    }

    // A decision of another approver, as his own queue makes it.
    bool decideAs(int user, qint64 order, bool approve)
    {
        purchasing::approval::ApprovalQueue queue(this->obj(), this->prompt, this->clock, *notices,
                                                  user);
        queue.open();
        if (!queue.locate(order))
            return false;
        this->prompt.queueAnswer(Answer::Yes);
        return approve ? queue.approve() : queue.reject();
    }

    KeptMail mail;
    std::unique_ptr<purchasing::ApprovalMailer> programMail;
    // Where the sending and the decisions send their notices.
    purchasing::approval::ApprovalMail *notices = &mail;
};

// The approval logic on the program's data, without a window.
using ApprovalLogicTest = ApprovalData<purchasingtest::OrderMailLogicTest>;

} // namespace approvaltest

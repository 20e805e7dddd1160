/*
 * Supplies the follow-up tests with approved orders, user rights and approvers, written straight
 * to the database, and with ways to reach the lists built on them. A list can be made on its own
 * with list() or shown through the menu with openList(). Mails end up in a KeptMail, where a test
 * can inspect them. The export fixture adds a target folder and the export parameters. Each
 * SetUp() calls its base first and stops if that one skipped or failed, and a derived fixture has
 * to keep to this.
 */
#pragma once

#include "../OrderFixture.h"

#include "core/modules/TDMLookUp.h"
#include "purchasing/followup/ApprovedOrderExport.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/followup/FollowUpMail.h"
#include "purchasing/forms/TfrmObjKodeslani.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <functional>
#include <memory>

namespace purchasingtest {

using namespace Qt::StringLiterals;
using purchasing::followup::FollowUpList;
using purchasing::followup::FollowUpMode;

// Mails kept as they would leave.
class KeptMail : public purchasing::followup::FollowUpMail
{
public:
    // Records the notice in the order of sending and passes it no further.
    void send(const purchasing::followup::FollowUpNotice &notice) override { sent.append(notice); }
    QList<purchasing::followup::FollowUpNotice> sent;
};

class FollowUpTest : public purchasingtest::OrderMailTest
{
protected:
    void SetUp() override
    {
        OrderMailTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Gives M1 a known starting amount of 10, which onOrder() reads back.
        db().exec(u"UPDATE MatCis SET ObjMnoz = ? WHERE KodMat = 'M1'"_s, {10.0});
    }

    // The administrator's row of a series holds the right (in force).
    void grant(int series, const QString &right, int user = 1)
    {
        // A row is inserted only if the user has none in the series, so repeated calls add rights
        // to the same row. Rights granted earlier stay as they are.
        if (db().scalar(u"SELECT 1 FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ?"_s,
                        {series, user})
                .isNull())
            insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, series}, {u"Uzivatel"_s, user}});
        // A placeholder can stand for a value but not for a column, so right is joined into the
        // statement and must be a column name of UisRadyObj.
        db().exec(u"UPDATE UisRadyObj SET JePlatny = ?, "_s + right
                      + u" = ? WHERE IDradyObj = ? AND Uzivatel = ?"_s,
                  {true, true, series, user});
    }

    // An approved order of the series with one row of M1: 4 ordered, 1 received.
    qint64 approvedOrder(const QVariant &series, const QVariantMap &more = {})
    {
        // The running number keeps PCisObj distinct within a test: OBJ-1, then OBJ-2.
        QVariantMap values{{u"JeSchvaleno"_s, true},
                           {u"JeSchvRizeni"_s, true},
                           {u"ZapsalKodUis"_s, 1},
                           {u"PCisObj"_s, QString(u"OBJ-"_s + QString::number(++numbered))},
                           {u"Nazev"_s, u"Dodavatel a.s."_s}};
        // insert() replaces an existing key, so the caller's values win over the defaults above: a
        // JeSchvaleno of false in more would give an unapproved order.
        for (auto it = more.begin(); it != more.end(); ++it)
            values.insert(it.key(), it.value());
        const qint64 order = addOrder(series, values);
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, order},
                   {u"Por"_s, 1},
                   {u"KodMat"_s, u"M1"_s},
                   {u"NazevMat"_s, u"Ložisko M1"_s},
                   {u"Jednotka"_s, u"ks"_s},
                   {u"Mnozstvi"_s, 4.0},
                   {u"MnozPrij"_s, 1.0}});
        return order;
    }

    // Reads the stored value, not the one in an open dataset, so an unposted edit does not show
    // here. The field becomes part of the SQL text and must be a column of ObjH.
    QVariant header(qint64 order, const QString &field)
    {
        return db().scalar(u"SELECT "_s + field + u" FROM ObjH WHERE CisObj = ?"_s, {order});
    }
    double onOrder(const QString &material = u"M1"_s)
    {
        return db().scalar(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = ?"_s, {material}).toDouble();
    }
    // Sorted, so that a comparison does not depend on how the list is ordered; expected numbers
    // must therefore be given in ascending order. If no values are available, the result is an
    // empty list.
    QList<qint64> listed(FollowUpList &list)
    {
        QList<qint64> numbers;
        for (const QVariant &value :
             list.orders().shownValues(u"CisObj"_s).value_or(QVariantList{}))
            numbers.append(value.toLongLong());
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    // The list comes back already open and belongs to the caller. No form is involved, so its
    // rules can be tested apart from the screen.
    std::unique_ptr<FollowUpList> list(FollowUpMode mode, int user = 1,
                                       purchasing::followup::FollowUpInstallations i = {})
    {
        auto made = std::make_unique<FollowUpList>(db(), data->modules.context().filterCompiler,
                                                   lookUp(), clock, prompt, mail, mode, user, i);
        made->open();
        return made;
    }

    // The list of a menu item, checked while it shows.
    void openList(const QString &item, std::function<void(purchasing::TfrmObjKodeslani &)> check)
    {
        openFromMenu(item, [&](QWidget &shown) {
            auto *form = qobject_cast<purchasing::TfrmObjKodeslani *>(&shown);
            ASSERT_TRUE(form) << "the list shows";
            check(*form);
        });
        QApplication::processEvents();
    }

    // Dates are fixed, issued on 2 January and due by 9 January 2025. With inForce false the row
    // exists but is marked as not valid.
    void addApprover(qint64 order, int user, int level, bool inForce = true)
    {
        insertRow(u"SchvalObj"_s,
                  {{u"IDobj"_s, order},
                   {u"KdoVyst"_s, 1},
                   {u"KdyVyst"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))},
                   {u"DoKdySchv"_s, QDateTime(QDate(2025, 1, 9), QTime(0, 0))},
                   {u"SchUis"_s, user},
                   {u"PoradiRozh"_s, level},
                   {u"JePlatny"_s, inForce}});
    }

    core::modules::TDMLookUp &lookUp() { return data->modules.get<core::modules::TDMLookUp>(); }

    // GoogleTest builds a new fixture object for each test, so the count starts from 0 again every
    // time.
    int numbered = 0;
    KeptMail mail;
};

// The export of approved orders into a folder of the test's own, batch 7
// next, with the plain writer.
class ExportTest : public FollowUpTest
{
protected:
    void SetUp() override
    {
        FollowUpTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        target = folder.filePath(u"export"_s);
        QDir().mkpath(target);
        db().exec(u"UPDATE Param SET CestaExpObj = ?, OpenExpFile = ?, NewCisDavkyObj = ?, "
                  u"ExportWzd = ?"_s,
                  {target, false, 7, false});
    }

    using Export = purchasing::followup::ApprovedOrderExport;
    // The same path is stored as CestaExpObj, so files of an export are to be looked for under it.
    QString target;
};

} // namespace purchasingtest

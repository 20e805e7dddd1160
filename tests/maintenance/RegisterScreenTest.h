/*
 * Prepares a database in which one user's menu rights reach the repairs register, then gives
 * derived tests the steps to drive it. A test calls logIn, then openRegister, and passes the
 * returned form to openDetailPage, which locates the record in the dataset behind records() before
 * it turns to the page. The window and the database come from the base fixture.
 */
#pragma once

#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "shell/forms/WindowHost.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>

namespace apptest {

// "Provedené údržby" as the user PAVEL (5, role 2 with the menu item
// "Provedené údržby") opens it: the register, a record's detail and a page
// of it.
class RegisterScreenTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so this one
        // has to stop by itself before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        using namespace Qt::StringLiterals;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        if (db().scalar(u"SELECT COUNT(*) FROM Rights WHERE TYPUIS = 2"_s).toInt() == 0)
            insertRow(u"Rights"_s,
                      {{u"TYPUIS"_s, 2}, {u"Nazev"_s, u"Údržba"_s}, {u"mniUdrzba"_s, true}});
        insertRow(u"Uis"_s,
                  {{u"KODUIS"_s, 5},
                   {u"JMENOUIS"_s, u"PAVEL"_s},
                   {u"CELEJMENO"_s, u"Pavel Novák"_s},
                   {u"TypUIS"_s, 2}});
    }

    void logIn()
    {
        module<core::modules::TDM>().copyLoggedUser(5);
        window->login(5, 2);
    }

    core::data::TableDataset &records() { return module<core::modules::TDM>().fftUdrzbyAll; }

    maintenance::TfrmUdrzby *openRegister()
    {
        using namespace Qt::StringLiterals;
        QAction *item = window->menuAction(u"PrUdrzby"_s);
        EXPECT_TRUE(item && item->isEnabled());
        // EXPECT_TRUE records the failure but goes on, so a missing item still has to be caught
        // before trigger().
        if (!item)
            return nullptr;
        item->trigger();
        auto *r = qobject_cast<maintenance::TfrmUdrzby *>(
            window->windowHost().openRegister(u"TfrmUdrzby"_s));
        if (r)
            QApplication::setActiveWindow(r);
        return r;
    }

    // The record's detail on the page of that name (the main tab when
    // empty); null when the page does not show.
    QWidget *openDetailPage(maintenance::TfrmUdrzby &r, const QString &machine, int number,
                            const QString &page = {})
    {
        using namespace Qt::StringLiterals;
        EXPECT_TRUE(records().locate(u"EvidCisloStroje;ProfPC"_s, {machine, number}));
        r.showTab(u"TabDetail"_s);
        QTabWidget *tabs = r.detailTabs();
        // A hidden tab is not selected even when its name matches, so the current page keeps
        // another name and the method ends with null.
        for (int at = 0; at < tabs->count(); ++at)
            if (!page.isEmpty() && tabs->widget(at)->objectName() == page && tabs->isTabVisible(at))
                tabs->setCurrentIndex(at);
        QCoreApplication::processEvents();
        QWidget *shown = tabs->currentWidget();
        return page.isEmpty() || shown->objectName() == page ? shown : nullptr;
    }
};

} // namespace apptest

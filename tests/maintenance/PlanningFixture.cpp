/*
 * Creates the planning tables empty, adds one Param row and registers the four data modules, on
 * top of what the base fixture sets up. A derived fixture that wants another horizon assigns
 * horizonDays first and then calls this SetUp.
 */
#include "PlanningFixture.h"

#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMLookUp.h"
#include "core/modules/TDMplan.h"

using namespace Qt::StringLiterals;

namespace planningtest {

void PlanningTest::SetUp()
{
    ModuleTest::SetUp();
    // A skip raised in the base SetUp ends just that function, so this one has to stop by itself
    // before it touches the database.
    if (IsSkipped())
        return;
    createTables({u"Uis"_s,
                  u"Param"_s,
                  u"Plan"_s,
                  u"Stroje"_s,
                  u"StupneUdrzby"_s,
                  u"StupneUdrzbyProfs"_s,
                  u"StupneUdrzbyPrac"_s,
                  u"StupneUdrzbyMat"_s,
                  u"Hlaseni"_s,
                  u"Pracovnici"_s,
                  u"StrojeProf"_s,
                  u"StrojeRadyStup"_s,
                  u"Zarazky"_s,
                  u"PlanProfs"_s,
                  u"PlanPrac"_s,
                  u"PlanMat"_s,
                  u"DGoStavy"_s,
                  u"DGoOdecty"_s,
                  u"PlanOdstavLin"_s,
                  u"Udrzby"_s,
                  u"UdrzbyA"_s,
                  u"PlanOdstavky"_s,
                  u"KalVyj"_s});
    // horizonDays is copied here; a later change of the member no longer reaches the table.
    insertRow(u"Param"_s,
              {{u"JePlanDleCIP"_s, false},
               {u"IsPlanNazev"_s, false},
               {u"PlanovatDnu"_s, horizonDays},
               {u"JeTransPlan"_s, false}});
    modules->create<core::modules::TDM>();
    modules->create<core::modules::TDM2>();
    modules->create<core::modules::TDMLookUp>();
    modules->create<core::modules::TDMplan>();
}

} // namespace planningtest

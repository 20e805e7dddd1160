/*
 * Holds the default colours of each settings group as fixed tables and hands out the one asked
 * for. Each entry joins a settings field with its reset value and with the choice between posting
 * an edit at once and waiting for OK.
 */
#include "admin/users/ParamColours.h"

using namespace Qt::StringLiterals;

namespace admin::users {

namespace {

// A value is red + 256 * green + 65536 * blue. Yellow is 255 + 256 * 255 = 65535, full red and
// green without blue; read in the usual web order, the same number would be aqua.
constexpr int red = 255;
constexpr int lime = 65280;
constexpr int yellow = 65535;
constexpr int fuchsia = 16711935;
constexpr int aqua = 16776960;
constexpr int white = 16777215;
constexpr int black = 0;

} // namespace

const std::vector<ParamColour> &colours(ColourGroup group)
{
    // Each table is built on the first call and lives until the program ends, so callers may keep
    // the reference. The entries stand in screen order, which is why 3 comes before 2; sorting
    // them would move the fields on the screen.
    static const std::vector<ParamColour> plan{
        {u"ColPlanGrid1"_s, red, false},      {u"ColPlanGridF1"_s, white, true},
        {u"ColPlanGrid3"_s, yellow, false},   {u"ColPlanGridF3"_s, black, true},
        {u"ColPlanGrid2"_s, 10813348, false}, {u"ColPlanGridF2"_s, black, true},
    };
    // Posting at once is set per field, not per group: the first four post immediately, the last
    // two wait for OK. The value 190 fits in the low byte, so it is a darker red than 255.
    static const std::vector<ParamColour> stock{
        {u"ColMinLimit"_s, red, true},  {u"ColFontMinLimit"_s, white, true},
        {u"ColKritLimit"_s, 190, true}, {u"ColFontKritLimit"_s, white, true},
        {u"ColKritDil"_s, red, false},  {u"ColFontKritDil"_s, white, false},
    };
    static const std::vector<ParamColour> orders{
        {u"ObjColVeSchv"_s, yellow, false},   {u"ObjColVeSchvF"_s, black, false},
        {u"ObjColJeSchv"_s, fuchsia, false},  {u"ObjColJeSchvF"_s, black, false},
        {u"ObjColJeZamitnuto"_s, red, false}, {u"ObjColJeZamitnutoF"_s, black, false},
        {u"ObjColJeOdeslano"_s, aqua, false}, {u"ObjColJeOdeslanoF"_s, black, false},
        {u"ObjColJeKonec"_s, lime, false},    {u"ObjColJeKonecF"_s, black, false},
        {u"ObjColFakt"_s, white, false},      {u"ObjColFaktF"_s, black, false},
    };
    static const std::vector<ParamColour> requests{
        {u"PozadColZpracovano"_s, yellow, false},      {u"PozadColZpracovanoF"_s, black, false},
        {u"PozadColPOBJvystaveno"_s, 16744448, false}, {u"PozadColPOBJvystavenoF"_s, black, false},
        {u"PozadColObjednano"_s, aqua, false},         {u"PozadColObjednanoF"_s, black, false},
        {u"PozadColUkonceno"_s, lime, false},          {u"PozadColUkoncenoF"_s, black, false},
    };
    // The entries do not all come in pairs here: the two KontrolaDne fields have no partner ending
    // in F, so code must not step through a group two by two.
    static const std::vector<ParamColour> failureReports{
        {u"ColHlaNev"_s, red, false},
        {u"ColHlaNevF"_s, white, false},
        {u"ColNovePoKontrolaDne"_s, red, false},
        {u"ColHlaOds"_s, yellow, false},
        {u"ColHlaOdsF"_s, black, false},
        {u"ColOdsunPoKontrolaDne"_s, yellow, false},
        {u"ColHlaVyr"_s, lime, false},
        {u"ColHlaVyrF"_s, black, false},
    };
    // Without a default label, compilers can warn when a new group has no case.
    switch (group) {
    case ColourGroup::PlanList: return plan;
    case ColourGroup::StockList: return stock;
    case ColourGroup::OrderList: return orders;
    case ColourGroup::RequestList: return requests;
    case ColourGroup::FailureReportList: return failureReports;
    }
    // Reached only by a value outside the enumerators; it keeps the function returning a valid
    // reference.
    return plan;
}

} // namespace admin::users

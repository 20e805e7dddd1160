#include "core/modules/tdmdiag/ToolMovementRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataContext.h"
#include "core/data/Field.h"
#include "core/modules/TDMdiag.h"

#include <array>

namespace core::modules::tdmdiag {

using namespace Qt::StringLiterals;
using data::Dataset;
using data::Field;

ToolMovementRules::ToolMovementRules(TDMdiag &dm)
    : m_dm(dm)
{
    for (data::TableDataset *rows : {&dm.fftCisDrPnastr, &dm.fftPohNastr, &dm.fftPohNastrAll})
        (*rows)[u"Stav"_s].onChange += [this](Field &state) { stateChanged(state); };
    // Movements are written through either cursor; both bring the code's state.
    for (data::TableDataset *rows : {&dm.fftPohNastr, &dm.fftPohNastrAll})
        (*rows)[u"KodStav"_s].onChange += [this](Field &code) { stateCodeChanged(code); };
}

bool ToolMovementRules::isState(const QString &state)
{
    static const std::array states{u"Vyroba"_s, u"Sklad"_s,     u"Oprava"_s,
                                   u"Udrzba"_s, u"Po oprave"_s, u"Prestavba"_s};
    return std::find(states.begin(), states.end(), state) != states.end();
}

void ToolMovementRules::stateChanged(Field &state)
{
    if (isState(state.asString()))
        return;
    Dataset &row = state.dataset();
    row.cancel();
    m_dm.context().prompt.message(
        TDMdiag::tr("Vyberte z nabízených možností [Vyroba,Sklad,Oprava,Udrzba,Po oprave]"),
        Prompt::Icon::None);
    throw data::Abort();
}

void ToolMovementRules::stateCodeChanged(Field &code)
{
    if (code.isNull())
        return;
    data::TableDataset &codes = m_dm.fftCisDrPnastr;
    if (!codes.isActive())
        codes.open();
    codes.refresh();
    Dataset &movement = code.dataset();
    if (!codes.findKey({code.value()})) {
        movement.cancel();
        m_dm.context().prompt.message(TDMdiag::tr("Kód stavu není v číselníku!"),
                                      Prompt::Icon::Warning);
        throw data::Abort();
    }
    movement[u"Stav"_s] = codes[u"Stav"_s].value();
}

} // namespace core::modules::tdmdiag

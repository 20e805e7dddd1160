/*
 * Attaches handlers to the movement kinds that refuse an unknown sign and guard the kinds used by
 * stock-taking. The constructor also sets the sort orders and links fftDrPohUct to the current
 * kind by DrP, while fftDrPohUctAll stays unlinked. The handlers capture this, so the object must
 * live as long as the datasets can raise their events.
 */
#include "core/modules/tdmsklad/MovementKindRules.h"

#include "core/app/Prompt.h"
#include "core/data/Abort.h"
#include "core/data/DataModules.h"
#include "core/data/Guards.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/tdm2/SettingsRows.h"

namespace core::modules::tdmsklad {

using namespace Qt::StringLiterals;

MovementKindRules::MovementKindRules(TDMsklad &dm)
    : m_dm(dm)
{
    data::TableDataset &kinds = dm.fftDruhyPoh;
    kinds.setIndexName(u"byZn"_s);
    kinds[u"Zn"_s].onChange += [this](data::Field &sign) { signChanged(sign.dataset()); };
    kinds.events.beforeEdit += [this](data::Dataset &kind) { checkNotStockTaking(kind); };
    kinds.events.beforeDelete += [this](data::Dataset &kind) { checkNotStockTaking(kind); };

    dm.fftDrPohUct.setIndexName(u"byDefault"_s);
    dm.fftDrPohUct.setMaster(&kinds, u"DrP"_s);
    dm.fftDrPohUctAll.setIndexName(u"byDefault"_s);
}

void MovementKindRules::signChanged(data::Dataset &kind)
{
    const QString sign = kind[u"Zn"_s].asString();
    // An empty sign is refused too, and so is a lower-case "p", since the comparison is exact.
    if (sign == u"P"_s || sign == u"V"_s || sign == u"M"_s)
        return;
    m_dm.context().prompt.message(TDMsklad::tr("Vyberte z nabízených možností \"P\",\"V\",\"M\""),
                                  Prompt::Icon::None);
    // The row is cancelled before the exception leaves, because nothing after the throw would run.
    kind.cancel();
    throw data::Abort();
}

void MovementKindRules::checkNotStockTaking(const data::Dataset &kind)
{
    const QString code = kind[u"DrP"_s].asString();
    // Without this exit a kind with no code yet would match a stock-taking setting that is empty.
    if (code.isEmpty())
        return;
    TDM &main = m_dm.modules().get<TDM>();
    for (const QString &setting : {u"DrPprebytek"_s, u"DrPmanko"_s}) {
        if (code == tdm2::setting(main, setting).toString())
            data::refuse(m_dm.context().prompt, TDMsklad::tr("Nelze! Navázáno na inventuru."));
    }
}

} // namespace core::modules::tdmsklad

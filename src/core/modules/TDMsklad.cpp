/*
 * Assembles the stock module from helper objects and passes its public calls on to them. Each
 * helper made in the constructor gets the module itself, and all but the movement kinds also share
 * one look-up source. The import instead uses a short-lived object that works on rxFeltrona.
 */
#include "core/modules/TDMsklad.h"

#include "core/modules/tdm/LookupSources.h"
#include "core/modules/tdmsklad/ClosingFields.h"
#include "core/modules/tdmsklad/DocumentHeaderRules.h"
#include "core/modules/tdmsklad/DocumentRowRules.h"
#include "core/modules/tdmsklad/MovementKindRules.h"
#include "core/modules/tdmsklad/RequisitionImport.h"
#include "core/modules/tdmsklad/RequisitionRules.h"
#include "core/modules/tdmsklad/StockLevelFields.h"
#include "core/modules/tdmsklad/StockTakingRules.h"
#include "core/modules/tdmsklad/StoreRules.h"

namespace core::modules {

TDMsklad::TDMsklad(data::DataModules &modules)
    : DataModule(modules)
{
    // Must come first, because the helpers below take a reference to it. It is also declared
    // before them, so it is destroyed after them.
    m_lookUps = std::make_unique<tdm::LookupSources>(context());
    m_stores = std::make_unique<tdmsklad::StoreRules>(*this, *m_lookUps);
    m_movementKinds = std::make_unique<tdmsklad::MovementKindRules>(*this);
    m_headers = std::make_unique<tdmsklad::DocumentHeaderRules>(*this, *m_lookUps);
    m_rows = std::make_unique<tdmsklad::DocumentRowRules>(*this, *m_lookUps);
    m_levels = std::make_unique<tdmsklad::StockLevelFields>(*this, *m_lookUps);
    m_stockTaking = std::make_unique<tdmsklad::StockTakingRules>(*this, *m_lookUps);
    m_closing = std::make_unique<tdmsklad::ClosingFields>(*this, *m_lookUps);
    m_requisitions = std::make_unique<tdmsklad::RequisitionRules>(*this, *m_lookUps);
}

// Defined here because the header only forward-declares the helper classes, and unique_ptr needs
// the complete types to delete them.
TDMsklad::~TDMsklad() = default;

bool TDMsklad::mayUseStore(const QString &store)
{
    return m_stores->mayUse(store);
}

QString TDMsklad::PriradIntCisZad(const QString &rada)
{
    return m_requisitions->PriradIntCisZad(rada);
}

QString TDMsklad::importRequisitions(const QString &fileName)
{
    return tdmsklad::RequisitionImport(rxFeltrona).run(fileName);
}

void TDMsklad::setReceiptNotes(std::function<void(const QStringList &lines)> notes)
{
    m_rows->setReceiptNotes(std::move(notes));
}

} // namespace core::modules

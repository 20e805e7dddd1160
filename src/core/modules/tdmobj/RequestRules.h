#pragma once

#include "core/data/PostScope.h"
#include "core/modules/tdmobj/Issuer.h"
#include "core/modules/tdmobj/MaterialChoice.h"
#include "core/modules/tdmobj/RequestNotice.h"

#include <QCoreApplication>

#include <memory>

namespace core::data {
class Dataset;
class Field;
} // namespace core::data

namespace core::modules {
class TDMobj;
}

namespace core::modules::tdmobj {

// Purchase requests: who may change a request in which state, the defaults of
// new headers and rows, the mandatory machine and operation type of "OPR"
// requests, the material choice with the material's documents, and the
// roll-up of the row states into the header.
class RequestRules
{
    Q_DECLARE_TR_FUNCTIONS(TDMobj)

public:
    explicit RequestRules(TDMobj &dm);

    // One of the three states a row shares with its header.
    struct State
    {
        QString flag;
        QString rowDate;
        QString headerDate;
        const char *message; // "Změna … v hlavičce - ", followed by the date
    };

private:
    // Aborts, after the message, when the logged user may not change the
    // request the header stands on.
    void guard(const data::Dataset &header);
    bool isAuthor(const data::Dataset &header) const;
    void newHeader(data::Dataset &header);
    void beforeHeaderPost(data::Dataset &header);
    void newRow(data::Dataset &row);
    void materialChosen(data::Field &code);
    void appendMaterialDocuments();
    void rowStateChanged(data::Field &flag, const State &state);
    void rollUp(const State &state);

    TDMobj &m_dm;
    Issuer m_issuer;
    MaterialChoice m_material;
    RequestNotice m_notice;
    std::unique_ptr<data::PostScope> m_headerWrite;
};

} // namespace core::modules::tdmobj

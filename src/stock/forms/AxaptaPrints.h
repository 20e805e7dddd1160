#pragma once

namespace core {
struct AppContext;
}

namespace stock {

// The two check prints of an Axapta batch, to the preview: the work rows'
// sums per account ("Sumarizace dávky podle účtů") and the batch's stock
// balances grouped by stock account ("Kontrolní sestava - stav skladu ke
// konci exportu").
class AxaptaPrints
{
public:
    explicit AxaptaPrints(core::AppContext &context);

    void print(int batch);

private:
    core::AppContext &m_context;
};

} // namespace stock

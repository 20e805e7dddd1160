#pragma once

namespace core::data {
class TableDataset;
}

namespace core::modules::tdm2 {

// The store picker the automatic issue shows when it cannot take a store by
// itself. The stock screens implement it and plug it into TDM2; unplugged, no
// store is picked.
class StorePicker
{
public:
    virtual ~StorePicker() = default;

    // Shows the stores (DMsklad.fftCisSklad, standing on the first) modally
    // and leaves them on the store the user confirmed; a store the user has no
    // right to is refused by the picker itself. False when cancelled.
    virtual bool pick(data::TableDataset &stores) = 0;
};

} // namespace core::modules::tdm2

#pragma once

#include <QString>

namespace core::data {
class DataModules;
}

namespace maintenance::entry {

// A barcode reader typing into the material tab's reader field: each code
// found in the catalogue books one piece into the record's material rows
// (TDM2::fftUdrzbyMat, by stock::ScannerInput); an unknown code changes
// nothing and stays in the field for more keys.
class ReaderMaterialInput
{
public:
    explicit ReaderMaterialInput(core::data::DataModules &modules);

    // The signed-in user's reader settings (UisParam): codes end with Enter
    // (JeSnimacEnter); the keyboard goes English while reading (JeZmKlav).
    struct Settings
    {
        bool endedByEnter = false;
        bool switchesKeyboard = false;
    };
    Settings settings() const;

    // The reader button: a material row in edit is dropped.
    void prepare();
    // A key released in the field holding `text`: true when a code was
    // booked and the field is to be emptied.
    bool keyReleased(int key, const QString &text, const Settings &settings);
    // The rows of quantity exactly 0 deleted, in one transaction; how many.
    int deleteZeroQuantity();

private:
    core::data::DataModules &m_modules;
};

} // namespace maintenance::entry

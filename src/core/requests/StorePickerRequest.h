#pragma once

#include <QString>
#include <QStringList>

namespace core::requests {

// What a screen hands the store picker "TfrmVyberSklad" opened by name: its
// caption and whether it offers "všechny" (and, where locations are kept,
// the two location choices). It stands on the first store the user may see.
// Travels as a small JSON object in the call's argument; a plain text is a
// caption alone.
struct StorePickerRequest
{
    enum class Choice { None, OneStore, AllStores, OneStoreLocations, AllStoresLocations };
    // What the picker hands back through the call's ticked: the choice and,
    // for one store, its number. Only OneStore closes the picker with OK.
    struct Answer
    {
        Choice choice = Choice::None;
        QString store;

        QStringList toList() const;
        static Answer fromList(const QStringList &list);
    };

    QString caption;
    bool allChoices = false;
    bool locations = false; // with allChoices: the location choices too

    QString toArgument() const;
    static StorePickerRequest fromArgument(const QString &argument);
};

} // namespace core::requests

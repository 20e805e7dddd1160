#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <stdexcept>
#include <typeindex>
#include <vector>

class QWidget;

namespace core {

struct AppContext;

// The contents of tabs an area contributes to another area's register: the
// register declares the tab (its name, caption, right and datasets) and asks
// here for what fills its page, so a card shows a higher area's data without
// naming its widgets. Keyed by the register's form name and the tab's name,
// compared without regard to case. The factory makes the tab's contents as a
// child of the parent it is given, from the card (Card: the register's class
// or an interface of what such a tab may ask of it); each area adds its tabs
// where it registers its screens. The program's one is made with the main
// window's shell (makeContributedTabs) and reached through the context.
class TabRegistry : public QObject
{
    Q_OBJECT

public:
    explicit TabRegistry(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    template<typename Card>
    using Factory = std::function<QWidget *(QWidget &parent, Card &card)>;

    // Throws std::logic_error for a tab registered twice or without a factory.
    template<typename Card>
    void add(const QString &formName, const QString &tabName, Factory<Card> factory)
    {
        if (!factory)
            throw std::logic_error("contributed tab without a factory");
        insert({formName, tabName, typeid(Card),
                [factory = std::move(factory)](QWidget &parent, void *card) {
                    return factory(parent, *static_cast<Card *>(card));
                }});
    }

    bool contains(const QString &formName, const QString &tabName) const
    {
        return find(formName, tabName) != nullptr;
    }

    // The tab's contents made as a child of parent; null when no area
    // contributes the tab. Throws std::logic_error when the tab was
    // registered for another kind of card.
    template<typename Card>
    QWidget *build(const QString &formName, const QString &tabName, QWidget &parent,
                   Card &card) const
    {
        const Entry *entry = find(formName, tabName);
        if (!entry)
            return nullptr;
        if (entry->card != std::type_index(typeid(Card)))
            throw std::logic_error("contributed tab asked for by another kind of card");
        return entry->build(parent, &card);
    }

private:
    struct Entry
    {
        QString formName;
        QString tabName;
        std::type_index card;
        std::function<QWidget *(QWidget &parent, void *card)> build;
    };

    void insert(Entry entry);
    const Entry *find(const QString &formName, const QString &tabName) const;

    std::vector<Entry> m_entries;
};

// The program's registry, a child of owner, filed in the context's services
// until it goes.
TabRegistry &makeContributedTabs(AppContext &context, QObject &owner);
// The program's registry of contributed tabs; null before the screens are
// registered.
TabRegistry *contributedTabsOf(const AppContext &context);

} // namespace core

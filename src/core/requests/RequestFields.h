#pragma once

#include <QJsonObject>
#include <QString>

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace core::requests {

// A request's argument: a small JSON object, written compactly.
QString compactArgument(const QJsonObject &object);
// The object an argument holds; nothing for an empty text or any other text.
std::optional<QJsonObject> argumentObject(const QString &argument);

// The text and yes/no members of a request under their names in its
// argument: one table writes them and reads them back, so a request names
// each member once. A member missing from an argument reads empty or false.
template<class Request>
class RequestFields
{
public:
    using Member = std::variant<QString Request::*, bool Request::*>;
    struct Field
    {
        QString name;
        Member member;
    };

    RequestFields(std::initializer_list<Field> fields)
        : m_fields(fields)
    {
    }

    // The fields added to what the request writes beside them.
    QJsonObject write(const Request &request, QJsonObject object = {}) const
    {
        for (const Field &field : m_fields)
            std::visit([&](auto member) { object.insert(field.name, request.*member); },
                       field.member);
        return object;
    }
    QString toArgument(const Request &request) const { return compactArgument(write(request)); }

    void read(const QJsonObject &object, Request &request) const
    {
        for (const Field &field : m_fields)
            std::visit(
                [&](auto member) {
                    const QJsonValue value = object.value(field.name);
                    if constexpr (std::is_same_v<decltype(member), bool Request::*>)
                        request.*member = value.toBool();
                    else
                        request.*member = value.toString();
                },
                field.member);
    }
    // A request of an empty or unreadable argument asks for nothing.
    Request fromArgument(const QString &argument) const
    {
        Request request{};
        if (const std::optional<QJsonObject> object = argumentObject(argument))
            read(*object, request);
        return request;
    }

private:
    std::vector<Field> m_fields;
};

} // namespace core::requests

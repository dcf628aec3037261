#include "base/Messages.h"

#include <array>

namespace
{

// A plain array: deducing a std::array of three hundred elements exceeds what some compilers
// unfold.
constexpr const Message* Catalogue[]{
#define QB7_TEXT(name, kind, literal) &messages::name,
#include "base/MessageTable.h"
#undef QB7_TEXT
};

// The same entries, to translate.
constexpr Message* Translatable[]{
#define QB7_TEXT(name, kind, literal) &messages::name,
#include "base/MessageTable.h"
#undef QB7_TEXT
};

} // namespace

std::span<const Message* const> messageCatalogue()
{
    return Catalogue;
}

void translateTexts(const char* prefix, const std::function<QString(const QString&)>& translated)
{
    const QLatin1String start(prefix);
    for (Message* m : Translatable) {
        if (!QLatin1String(m->name).startsWith(start)) continue;
        QString text = translated(m->text);
        if (!text.isEmpty()) m->text = std::move(text);
    }
}

const QString& titleOf(MessageKind kind)
{
    static const QString none;
    switch (kind) {
    case MessageKind::Error:
        return texts::ErrorTitle;
    case MessageKind::Information:
        return texts::InformationTitle;
    case MessageKind::Warning:
        return texts::WarningTitle;
    case MessageKind::Question:
        return texts::QuestionTitle;
    default:
        return none;
    }
}

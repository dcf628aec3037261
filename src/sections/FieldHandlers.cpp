#include "sections/FieldHandlers.h"

#include <QLineEdit>

#include "editor/MaskEdit.h"
#include "model/FieldTable.h"
#include "model/Typing.h"
#include "sections/FieldBindings.h"
#include "sections/SectionForm.h"

namespace
{

// The change handlers the form gives by name: the clamps, and the code shown masked.
struct NamedHandler {
    const char* key;
    EditHandler change;
};
constexpr NamedHandler ChangeHandlers[] = {
    {"szi", sziChange},
    {"tw1_ME", max_255_validate},
    {"okr_ping", okr_pingChange},
};

template <typename W> W& named(SectionForm& form, const QString& key)
{
    auto* control = qobject_cast<W*>(form.control(key));
    if (!control)
        throw FieldTableError(QStringLiteral("field table: field \"%1\" is not a %2")
                                  .arg(key, QLatin1String(W::staticMetaObject.className()))
                                  .toStdString());
    return *control;
}

} // namespace

FieldHandlers fieldHandlers(int field)
{
    const model::Field& f = model::fields()[std::size_t(field)];
    const model::TypingRules& rules = model::typingRules(field);
    FieldHandlers h;
    for (const NamedHandler& named : ChangeHandlers)
        if (f.key == QLatin1String(named.key)) h.change = named.change;
    if (rules.address) {
        h.exit = local_ipExit;
        h.leave = ipGroupsInRange;
    }
    if (rules.hexDigits) h.keys = hex_validate;
    if (rules.messageCharacters) h.keys = msg_validate;
    return h;
}

void attachFieldHandlers(SectionForm& form)
{
    for (int i = 0; i < int(model::fields().size()); ++i) {
        const QString& key = model::fields()[std::size_t(i)].key;
        if (key.contains(u'.')) continue; // a row's field
        const FieldHandlers h = fieldHandlers(i);
        if (h.change) {
            auto& edit = named<QLineEdit>(form, key);
            attachChangeHandler(edit, h.change);
            h.change(edit); // the form's own text obeys it too
        }
        if (h.exit) attachExitHandler(named<MaskEdit>(form, key), h.exit);
        if (h.leave) named<MaskEdit>(form, key).setLeaveRule(h.leave);
        if (h.keys) attachKeyFilter(named<QLineEdit>(form, key), h.keys);
    }
}

#include "app/FieldCatalogue.h"

#include <QCheckBox>

#include "app/TForm1.h"
#include "model/FieldCaptions.h"
#include "model/FieldTable.h"
#include "sections/FieldBindings.h"
#include "sections/FieldHandlers.h"

namespace
{

// The field's caption and label, as the model names the field by its key.
void setCaption(CatalogueField& f)
{
    const model::FieldCaption* caption = model::fieldCaption(f.key);
    if (!caption)
        throw FieldTableError(
            QStringLiteral("field table: field \"%1\" has no caption").arg(f.key).toStdString());
    f.caption = caption->caption;
    f.label = caption->label;
}

} // namespace

bool CatalogueField::stored() const
{
    // A field without an activating flag is always stored; one with a flag follows its present
    // state.
    return !activeWhen || activeWhen->isChecked();
}

bool CatalogueField::enabled() const
{
    return control->isEnabled();
}

std::vector<CatalogueField> fieldCatalogue(TForm1& form)
{
    const FieldBindings& bound = form.fieldBindings();
    const std::vector<model::Field>& fields = model::fields();
    std::vector<CatalogueField> out;
    out.reserve(fields.size());
    for (int i = 0; i < int(fields.size()); ++i) {
        const model::Field& field = fields[std::size_t(i)];
        CatalogueField f;
        f.section = field.section;
        f.key = field.key;
        setCaption(f);
        f.control = &bound.control(i);
        f.activeWhen = bound.activeWhen(i);
        const FieldHandlers handlers = fieldHandlers(i);
        f.keyFilter = handlers.keys;
        f.exitHandler = handlers.exit;
        f.leaveRule = handlers.leave;
        f.secret = field.secret;
        out.push_back(std::move(f));
    }
    return out;
}

const CatalogueField* catalogueField(const std::vector<CatalogueField>& catalogue,
                                     const QWidget& control)
{
    // The focus may sit in a child of the field's control, such as the line edit inside an
    // editable combo box, so ancestors count too. A control outside the catalogue gives null.
    for (const CatalogueField& f : catalogue)
        if (f.control == &control || f.control->isAncestorOf(&control)) return &f;
    return nullptr;
}

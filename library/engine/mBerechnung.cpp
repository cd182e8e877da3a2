#include "library/engine/mBerechnung.h"

namespace Quindel::mBerechnung {

double HöhenwinkelBerechnen(double a, double b, double c)
{
    // The workbench's rule with the height moved from the second to the third argument.
    return Applikation::mBerechnung::HöhenwinkelBerechnen(a, c, b);
}

void FarbschemaSetzen(short n)
{
    AktuelleSchemafarben = FarbenDesSchemas(n);
    Farbschema = n;
}

int FarbeAusText(const QString& text)
{
    if (Farbschema == 0)
        FarbschemaSetzen(1);
    return Applikation::mBerechnung::FarbeAusTextMitSchema(text, AktuelleSchemafarben);
}

void zurücksetzen()
{
    Farbschema = 0;
    AktuelleSchemafarben = Schemafarben{};
}

} // namespace Quindel::mBerechnung

/*
 * Builds property-table rows: eigen fills the shared fields, and the other helpers start from it
 * and set a flag, a default computed when needed, an acceptance check or the persistence switches.
 */
#include "library/components/Eigenschaftszeilen.h"

#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <QFileInfo>

namespace Quindel::Zeilen {

Eigenschaft eigen(const char* name, Typ typ, QVariant standard, QStringList schritte)
{
    Eigenschaft e;
    e.name = QString::fromUtf8(name);
    e.typ = typ;
    e.standard = std::move(standard);
    e.schritte = std::move(schritte);
    return e;
}

Eigenschaft datei(const char* name, const char* standard, QStringList schritte)
{
    Eigenschaft e = eigen(name, Typ::Str, QString::fromUtf8(standard), std::move(schritte));
    e.dateiname = true;
    return e;
}

Eigenschaft anordnend(const char* name, int standard)
{
    return eigen(name, Typ::I2, standard, {QStringLiteral("Anordnen")});
}

Eigenschaft pfad(const char* unterordner, QStringList schritte)
{
    Eigenschaft p = eigen("Pfad", Typ::Str, QVariant(), std::move(schritte));
    const QString u = QString::fromUtf8(unterordner);
    // The default is computed when asked for, so it follows the library folder at that moment;
    // with unterordner "Getriebe" it becomes the library folder, then '/', then Getriebe.
    p.standardVon = [u] { return QVariant(mBerechnung::Bibliotheksordner() + u'/' + u); };
    p.annehmen = [](Komponente&, QVariant& w) { return QFileInfo(Plattform::pfadNormal(w.toString())).isDir(); };
    return p;
}

Eigenschaft aussetzen()
{
    Eigenschaft a = eigen("AktualisierungAussetzen", Typ::Bool, false, {QStringLiteral("Anordnen")});
    // Left out when values are saved; the Anordnen step runs only when the new value is False, so
    // setting True pauses layout without laying the component out.
    a.persistiert = false;
    a.schritteNurBeiFalsch = true;
    return a;
}

} // namespace Quindel::Zeilen

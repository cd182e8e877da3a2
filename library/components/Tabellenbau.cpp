#include "library/components/Tabellenbau.h"

#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <QFileInfo>

namespace Quindel::Tabellenbau {

Eigenschaft pfad(const QString& komponente, QStringList schritte)
{
    Eigenschaft e = eigen("Pfad", Typ::Str, QVariant(), std::move(schritte));
    e.standardVon = [komponente] { return QVariant(mBerechnung::Bibliotheksordner() + u'/' + komponente); };
    e.annehmen = [](Komponente&, QVariant& w) { return QFileInfo(Plattform::pfadNormal(w.toString())).isDir(); };
    return e;
}

Eigenschaft aussetzen(QStringList schritte)
{
    Eigenschaft e = eigen("AktualisierungAussetzen", Typ::Bool, false, std::move(schritte));
    e.persistiert = false;
    e.schritteNurBeiFalsch = true;
    return e;
}

QStringList methoden()
{
    return QStringList{QStringLiteral("ModellSpeichern"),  QStringLiteral("ModellGeändert"),
                       QStringLiteral("AutomatischeGrößenanpassung"), QStringLiteral("InfoAnzeigen"),
                       QStringLiteral("AufzeichnungSpeichern"), QStringLiteral("AufzeichnungÖffnen")};
}

QStringList namen(std::initializer_list<const char*> l)
{
    QStringList z;
    for (const char* s : l)
        z.append(QString::fromUtf8(s));
    return z;
}

} // namespace Quindel::Tabellenbau

/*
 * Builds property-table rows that the components share and lays out the background and the output
 * row. eigen fills an Eigenschaft from name, type, default and steps; datei, anordnend, pfad and
 * aussetzen start from it and set one or two further fields. In both layout steps, each setter
 * runs inside its own Komponente::still call, so each statement is guarded on its own.
 */
#include "library/components/Rahmenschritte.h"

#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"

#include <QFileInfo>

namespace Quindel::Rahmen {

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
    // A string row that is also marked as a file name.
    Eigenschaft e = eigen(name, Typ::Str, QString::fromUtf8(standard), std::move(schritte));
    e.dateiname = true;
    return e;
}

Eigenschaft anordnend(const char* name, int standard)
{
    // Every write of such a row runs the step Anordnen.
    return eigen(name, Typ::I2, standard, {QStringLiteral("Anordnen")});
}

Eigenschaft pfad(const char* komponente, QStringList schritte)
{
    Eigenschaft e = eigen("Pfad", Typ::Str, QVariant(), std::move(schritte));
    const QString name = QString::fromUtf8(komponente);
    // The default is computed when asked for, not when the row is built: for "Stoßdämpfer" it is
    // the library folder followed by "/Stoßdämpfer".
    e.standardVon = [name] { return QVariant(mBerechnung::Bibliotheksordner() + u'/' + name); };
    // A written value is accepted only if its normalized path is an existing directory; otherwise
    // the check returns false.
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

short kurz(const QVariant& w) { return static_cast<short>(w.toInt()); }

void HintergrundAnordnen(iHintergrund& h, double SW, double SH)
{
    Komponente::still([&] { h.setTop(0); });
    Komponente::still([&] { h.setLeft(0); });
    Komponente::still([&] { h.setHeight(static_cast<float>(SH)); });
    Komponente::still([&] { h.setWidth(static_cast<float>(SW)); });
}

void AusgabeZeileAnordnen(iAusgabe& a, iGrößenwahl& w, double L, double B, int A, int G)
{
    // Nothing is placed unless the output field is shown (A is 1).
    if (A != 1)
        return;
    const auto f = [](double v) { return static_cast<float>(v); };
    Komponente::still([&] { a.setTop(120); });
    if (G == 1) {
        Komponente::still([&] { w.setTop(120); });
        Komponente::still([&] { w.setLeft(f(L)); });
        // Example with L = 100 and B = 900: the chooser gets left 100 and width 570, and the field
        // gets left 730 and width 270. The field then ends at 1000, which is L + B, with 60
        // between them.
        Komponente::still([&] { w.setWidth(f(B / 3 * 2 - 30)); });
        Komponente::still([&] { a.setWidth(f(B / 3 - 30)); });
        Komponente::still([&] { a.setLeft(f(B / 3 * 2 + L + 30)); });
    } else {
        // Without the chooser, the field spans from L to L + B.
        Komponente::still([&] { a.setLeft(f(L)); });
        Komponente::still([&] { a.setWidth(f(B)); });
    }
}

} // namespace Quindel::Rahmen

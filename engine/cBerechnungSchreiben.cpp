// Write-back: replaces the store lines of every sub-model the engine holds by lines generated
// from its current elements, grouped by kind, in the field layout the line reader expects.
#include "engine/cBerechnung.h"

#include "engine/mBerechnung.h"
#include "modeleditor/mModellraum.h"
#include "platform/Zahlen.h"

#include <QStringList>

namespace Applikation {

namespace {

// Raised when the store refuses a line; ends the whole write-back.
struct Schreibfehler {};

QString zahl(double wert)
{
    return Plattform::CStr(wert);
}

QString gerundet(double wert, int stellen)
{
    return Plattform::CStr(Plattform::Round(wert, stellen));
}

QString gespaced(const QString& text)
{
    return mBerechnung::FormelTextAufbereiten(text);
}

// A quantity whose kind is not yet known (a reference before its resolution that the editor
// turned into another kind) is written as a scalar, so that its line keeps every field.
QString vektorwort(int vektoriell)
{
    return vektoriell == 0 ? QStringLiteral("Vektor") : QStringLiteral("Skalar");
}

void zeile(const QString& modell, const QString& art, const QStringList& felder)
{
    if (!mModellraum::ModellZeileHinzufügen(modell, art, felder.join(QLatin1Char(';'))))
        throw Schreibfehler{};
}

QStringList startUndGrenzen(const cGröße& g)
{
    const double f = g.SIFaktor;
    return {g.Name,
            g.Formelzeichen,
            gespaced(g.Einheit),
            zahl(g.SIFaktor),
            vektorwort(g.Vektoriell),
            g.Individuell,
            zahl(g.StartX() * f),
            zahl(g.StartY() * f),
            zahl(g.StartZ() * f),
            gerundet(g.SymbolX, 2),
            gerundet(g.SymbolY, 2),
            zahl(g.MinimumX * f),
            zahl(g.MaximumX * f),
            zahl(g.MinimumY * f),
            zahl(g.MaximumY * f),
            zahl(g.MinimumZ * f),
            zahl(g.MaximumZ * f)};
}

} // namespace

void cBerechnung::ModellNeuSchreiben(const QString& Auslassen)
{
    if (AktuellesTeilModell_.isEmpty())
        return;
    try {
        const std::size_t anzahl = TeilModelle_.size();
        for (std::size_t i = 0; i < anzahl && i < TeilModelle_.size(); ++i) {
            const QString name = TeilModelle_[i];
            mModellraum::ModellLöschen(name);
            if (name == Auslassen)
                continue;
            TeilModellSchreiben(name);
        }
    } catch (const Schreibfehler&) {
        FehlerMelden(QStringLiteral("Modell"), AktuellesTeilModell_,
                     QStringLiteral("konnte nicht neu geschrieben werden"), 0, 0);
    }
}

void cBerechnung::TeilModellSchreiben(const QString& name)
{
    // Elements whose line was only partly read are left out: their original line follows
    // among the unread lines below.
    auto gehörtDazu = [&name](const auto& e) { return !e->Gelöscht && !e->Unvollständig && e->TeilModellName == name; };

    zeile(name, QStringLiteral("Nullpunkt"), {gerundet(NullX(name), 2), gerundet(NullY(name), 2)});

    for (std::size_t j = 0; j < ModellPaarVon_.size() && j < ModellPaarNach_.size(); ++j)
        if (ModellPaarVon_[j] == name && !ModellPaarNach_[j].isEmpty())
            zeile(name, QStringLiteral("Untermodell"), {ModellPaarNach_[j]});

    for (const auto& g : Größen_)
        if (gehörtDazu(g) && g->Typ == cGröße::Parameter)
            zeile(name, QStringLiteral("Parameter"), startUndGrenzen(*g));

    for (const auto& g : Größen_)
        if (gehörtDazu(g) && g->Typ == cGröße::Zustand)
            zeile(name, QStringLiteral("Zustand"), startUndGrenzen(*g));

    for (const auto& g : Größen_)
        if (gehörtDazu(g) && g->istReferenz())
            zeile(name, QStringLiteral("Referenz"),
                  {g->Name, g->Formelzeichen, g->ReferenzObjektName, g->ReferenzModell, g->ReferenzGrößeName,
                   g->Individuell, gerundet(g->SymbolX, 2), gerundet(g->SymbolY, 2)});

    for (const auto& g : Größen_) {
        if (!gehörtDazu(g) || g->Typ != cGröße::Zwischengröße || g->istReferenz())
            continue;
        QStringList felder{g->Name, g->Formelzeichen};
        if (g->ZwischengrößenVariante == cGröße::VarianteFormel)
            felder << QStringLiteral("Formel") << gespaced(g->Formel) << QString() << QString();
        else
            felder << QStringLiteral("Tabelle") << g->TabellenGröße << QString() << g->TabellenKapitel();
        felder << gespaced(g->Einheit) << zahl(g->SIFaktor) << vektorwort(g->Vektoriell)
               << gerundet(g->SymbolX, 2) << gerundet(g->SymbolY, 2);
        zeile(name, QStringLiteral("Zwischengröße"), felder);
    }

    for (const auto& g : Größen_)
        if (gehörtDazu(g) && g->Typ == cGröße::Verzweigung)
            zeile(name, QStringLiteral("Verzweigung"),
                  {g->Name, g->Formelzeichen, gespaced(g->Einheit), zahl(g->SIFaktor), vektorwort(g->Vektoriell),
                   g->ArgumentName1, mBerechnung::VergleichsZeichen(g->Vergleich), g->ArgumentName2,
                   g->VerweisName1, g->VerweisName2, gerundet(g->SymbolX, 2), gerundet(g->SymbolY, 2)});

    for (const auto& r : Änderungen_)
        if (gehörtDazu(r))
            zeile(name, QStringLiteral("Änderung"),
                  {r->Name, r->Formelzeichen, r->ZustandsName, gespaced(r->Rate), gerundet(r->SymbolX, 2),
                   gerundet(r->SymbolY, 2)});

    for (const auto& z : Zuordnungen_)
        if (gehörtDazu(z))
            zeile(name, QStringLiteral("Zuordnung"),
                  {z->GrößenNameStart, z->GrößenNameZiel, gerundet(z->RelMitteX, 4), gerundet(z->RelMitteY, 4)});

    for (const Rohzeile& roh : UngeleseneZeilen_)
        if (roh.TeilModellName == name)
            if (!mModellraum::ModellZeileHinzufügen(name, roh.Zeilenart, roh.Zeilentext))
                throw Schreibfehler{};
}

} // namespace Applikation

// The texts of the structure diagram: the labels of the four label modes and the description of
// the element under the pointer.
#include "engine/cBerechnung.h"
#include "engine/mBerechnung.h"
#include "modeleditor/cModell.h"
#include "platform/Zahlen.h"

namespace Applikation {

namespace {

const QChar LF(u'\n');

// A value as the labels show it: three decimals, halves to even, in the display form.
QString zahl(double wert) { return Plattform::CStr(Plattform::Round(wert, 3)); }

// The value text of quantity n: "v " for a scalar, "{ x | y | z } " for a vector.
QString wertTeil(const cBerechnung& e, short n)
{
    if (e.VektoriellN(n) == 1)
        return zahl(e.BetragN(n)) + QLatin1Char(' ');
    return QStringLiteral("{ ") + zahl(e.XN(n)) + QStringLiteral(" | ") + zahl(e.YN(n))
        + QStringLiteral(" | ") + zahl(e.ZN(n)) + QStringLiteral(" } ");
}

// "d" + the symbol of the rate's state + " / dt".
QString rateSymbol(const cBerechnung& e, short n)
{
    return QStringLiteral("d") + e.FormelzeichenN(e.ÄnderungsZielgrößeN(n)) + QStringLiteral(" / dt");
}

} // namespace

// Untertitel picks the label mode: 1 name, 2 symbol, 3 formula, 4 value. Any other mode gives
// every element an empty label. Art is 1 for a quantity and 2 for a rate; all four modes return an
// empty text for other kinds.
QString cModell::Beschriftung(short Nummer, short Art) const
{
    switch (Untertitel) {
    case 1: return BeschriftungName(Nummer, Art);
    case 2: return BeschriftungFormelzeichen(Nummer, Art);
    case 3: return BeschriftungFormel(Nummer, Art);
    case 4: return BeschriftungWert(Nummer, Art);
    default: return QString();
    }
}

// Each builder below returns an empty text while there is no calculation, so a label can be asked
// for before a model is loaded.
QString cModell::BeschriftungName(short Nummer, short Art) const
{
    const cBerechnung* e = Berechnung();
    if (!e)
        return QString();
    if (Art == 1)
        return e->NameN(Nummer);
    // A rate has no name of its own in this mode; every rate shows the same fixed word.
    if (Art == 2)
        return QStringLiteral("Änderung");
    return QString();
}

QString cModell::BeschriftungFormelzeichen(short Nummer, short Art) const
{
    const cBerechnung* e = Berechnung();
    if (!e)
        return QString();
    if (Art == 1)
        return e->FormelzeichenN(Nummer);
    // A rate is labelled by the quantity it changes: ÄnderungsZielgrößeN gives that state's
    // number, whose symbol is used.
    if (Art == 2)
        return rateSymbol(*e, Nummer);
    return QString();
}

QString cModell::BeschriftungFormel(short Nummer, short Art) const
{
    const cBerechnung* e = Berechnung();
    if (!e)
        return QString();
    const short n = Nummer;
    // A rate shows "d<symbol> / dt =" followed by its own rate formula.
    if (Art == 2)
        return rateSymbol(*e, n) + QStringLiteral(" =  ") + e->ÄnderungsRateN(n);
    if (Art != 1)
        return QString();
    // Types 0 and 2 (as ElementBeschreibung names them, state and parameter) have no formula, so
    // their label is only the symbol. Type 1 depends on the variant, and type 3 shows both
    // alternatives.
    switch (e->GrößenTypN(n)) {
    case 0:
    case 2:
        return e->FormelzeichenN(n);
    case 1:
        switch (e->ZwischengrößenVarianteN(n)) {
        case 0:
            return e->FormelzeichenN(n) + QStringLiteral("  =  ") + e->Formeln(n);
        case 1:
            // Table variant: the symbol, the argument quantity's symbol in brackets, then the
            // table chapter it is read from.
            return e->FormelzeichenN(n) + QStringLiteral(" ( ") + e->Formelzeichen(e->TabellenGrößeN(n))
                + QStringLiteral(" )  aus  ") + e->TabellenKapitelN(n);
        case 2: {
            // Reference variant: a multi-line label, each line ended by LF. The object line is
            // added only when ReferenzObjektOKN holds.
            QString t = e->ReferenzGrößeNameN(n) + QStringLiteral("  aus  ") + e->ReferenzModellN(n) + LF;
            if (e->ReferenzObjektOKN(n))
                t += QStringLiteral("  in  ") + e->ReferenzObjektNameN(n) + LF;
            return t;
        }
        default:
            return QString();
        }
    case 3:
        return e->FormelzeichenN(n) + QStringLiteral("  =  ") + e->VerweisName1N(n) + QStringLiteral("  oder  ")
            + e->VerweisName2N(n);
    default:
        return QString();
    }
}

QString cModell::BeschriftungWert(short Nummer, short Art) const
{
    const cBerechnung* e = Berechnung();
    if (!e)
        return QString();
    if (Art == 1)
        return e->FormelzeichenN(Nummer) + QStringLiteral("  =  ") + wertTeil(*e, Nummer) + e->EinheitN(Nummer);
    if (Art == 2)
        return rateSymbol(*e, Nummer);
    return QString();
}

// Gives std::nullopt only when there is no calculation. Otherwise it always gives a text, empty
// for an unknown kind or type. The texts are for MarkierteArt and MarkierteNummer as SymbolSuchen
// last set them.
std::optional<QString> cModell::ElementBeschreibung()
{
    const cBerechnung* e = Berechnung();
    if (!e)
        return std::nullopt;
    // Called before any kind is checked, so it runs on every call that has a calculation, even
    // when the result is empty.
    ReturnTimerEinschalten();
    const short n = MarkierteNummer;
    const QString gleich = QStringLiteral("  =  ");
    // Built lazily by reference, so it is evaluated only for the kinds that end with a value line.
    auto wertZeile = [&] { return e->FormelzeichenN(n) + gleich + wertTeil(*e, n) + e->EinheitN(n); };
    if (MarkierteArt == 3)
        return QStringLiteral("Zuordnung");
    if (MarkierteArt == 2) {
        const short s = e->ÄnderungsZielgrößeN(n);
        // The rate text names the state it changes (s), not the rate itself: a heading line,
        // "Änderung (<state name>)", then the rate formula.
        return QStringLiteral("Änderungsrate:") + LF + QStringLiteral("Änderung (") + e->NameN(s)
            + QStringLiteral(")") + LF + QStringLiteral("d") + e->FormelzeichenN(s) + QStringLiteral(" / dt =  ")
            + e->ÄnderungsRateN(n);
    }
    if (MarkierteArt != 1)
        return QString();
    switch (e->GrößenTypN(n)) {
    case 0:
        return QStringLiteral("ZustandsGröße:") + LF + e->NameN(n) + LF + wertZeile();
    case 2:
        return QStringLiteral("Parameter:") + LF + e->NameN(n) + LF + wertZeile();
    case 3:
        // The condition is shown as "argument comparison argument", with the comparison sign from
        // mBerechnung::VergleichsZeichen. It is followed by the value taken when the condition
        // holds and the one taken otherwise.
        return QStringLiteral("Verzweigung:") + LF + e->NameN(n) + LF + QStringLiteral("Wenn : ")
            + e->ArgumentName1N(n) + QStringLiteral("  ") + mBerechnung::VergleichsZeichen(e->VergleichN(n))
            + QStringLiteral("  ") + e->ArgumentName2N(n) + LF + QStringLiteral("dann : ") + e->FormelzeichenN(n)
            + gleich + e->VerweisName1N(n) + LF + QStringLiteral("sonst : ") + e->FormelzeichenN(n) + gleich
            + e->VerweisName2N(n);
    case 1:
        switch (e->ZwischengrößenVarianteN(n)) {
        case 0:
            return QStringLiteral("ZwischenGröße:") + LF + e->NameN(n) + LF + e->FormelzeichenN(n) + gleich
                + e->Formeln(n) + LF + wertZeile();
        case 1:
            return QStringLiteral("ZwischenGröße:") + LF + e->NameN(n) + LF + QStringLiteral("Tabelle: ")
                + e->TabellenKapitelN(n) + LF + e->FormelzeichenN(n) + QStringLiteral(" (")
                + e->Formelzeichen(e->TabellenGrößeN(n)) + QStringLiteral(") = ") + wertTeil(*e, n)
                + e->EinheitN(n);
        case 2: {
            QString t = QStringLiteral("Referenz:") + LF + e->NameN(n) + LF + e->ReferenzGrößeNameN(n)
                + QStringLiteral("  aus Modell  ") + e->ReferenzModellN(n) + LF;
            if (e->ReferenzObjektOKN(n))
                t += QStringLiteral("in Objekt  ") + e->ReferenzObjektNameN(n) + LF;
            return t + wertZeile();
        }
        default:
            return QString();
        }
    default:
        return QString();
    }
}

} // namespace Applikation

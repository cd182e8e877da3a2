// The line parser: one model line of the store becomes an element of the engine.
#include "engine/cBerechnung.h"

#include "engine/Modellfelder.h"
#include "engine/mBerechnung.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <iterator>
#include <limits>

namespace Applikation {

namespace {

// A required number is missing or wrong, a quotient overflows, or a list is full: the line
// ends at the failing field.
struct Syntaxfehler {};

// The text of a field for a look-up in place, without copying its characters.
QString roh(QStringView feld)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(feld.data()), feld.size());
}

// Results of one conversion of texts, by the text converted. The lines of a configuration
// repeat the same few numbers, units, formulas and names in every model, and every model is
// read several times while a configuration opens: converting a text again costs far more than
// looking it up. A full store starts again empty, so that a file of very many distinct texts
// holds no more than this many.
template <class Wert>
class Umwandlungen {
public:
    static constexpr qsizetype MaxTexte = 8192;

    // The result for the field's text, converting it (umwandeln(text)) when it is new.
    template <class Umwandeln>
    const Wert& von(const Modellfelder& f, int nummer, Umwandeln&& umwandeln)
    {
        if (const auto stelle = werte_.constFind(roh(f.feld(nummer))); stelle != werte_.cend())
            return *stelle;
        if (werte_.size() >= MaxTexte)
            werte_.clear();
        const QString& text = f.text(nummer);
        return *werte_.insert(text, umwandeln(text));
    }
    void leeren() { werte_.clear(); }

private:
    QHash<QString, Wert> werte_;
};

// Numbers by their text (NaN: no number), valid for the regional settings they were read with.
double zahlVon(const Modellfelder& f, int nummer)
{
    static Umwandlungen<double> zahlen;
    static QLocale gelesenMit = Plattform::programmLocale();
    if (gelesenMit != Plattform::programmLocale()) {
        zahlen.leeren();
        gelesenMit = Plattform::programmLocale();
    }
    return zahlen.von(f, nummer, [](const QString& text) {
        bool ok = false;
        const double wert = Plattform::CDbl(text, &ok);
        return ok && std::isfinite(wert) ? wert : std::numeric_limits<double>::quiet_NaN();
    });
}

// The line's fields with the conversions the line readers need.
class Felder : public Modellfelder {
public:
    // A number the line must hold: missing or wrong ends the line as a syntax error.
    double pflichtzahl(int nummer) const
    {
        const double wert = zahlVon(*this, nummer);
        if (std::isnan(wert))
            throw Syntaxfehler{};
        return wert;
    }

    double geteilt(int nummer, double siFaktor) const
    {
        const double wert = pflichtzahl(nummer);
        if (siFaktor == 0.0)
            throw Syntaxfehler{};
        const double quotient = wert / siFaktor;
        if (!std::isfinite(quotient))
            throw Syntaxfehler{};
        return quotient;
    }

    // Converted when given; otherwise the value stays.
    void zahlWennGegeben(int nummer, double& ziel) const
    {
        if (!feld(nummer).isEmpty())
            ziel = pflichtzahl(nummer);
    }

    double grenze(int nummer, double siFaktor, double vorgabe) const
    {
        return feld(nummer).isEmpty() ? vorgabe : geteilt(nummer, siFaktor);
    }

    // A field the line kind does not read here holds a number too large for a double: the
    // write-back would put 0 in its place, so the line counts as a syntax error and is kept
    // as written.
    void ungelesenPrüfen(int nummer) const
    {
        if (!std::isnan(zahlVon(*this, nummer)))
            return;
        bool überlauf = false;
        Plattform::CDbl(text(nummer), nullptr, &überlauf);
        if (überlauf)
            throw Syntaxfehler{};
    }
};

// Vector mark: 0 vector, 1 scalar, -1 neither.
int vektorMarke(QStringView text)
{
    static constexpr QStringView vektor = u"Vektor";
    static constexpr QStringView skalar = u"Skalar";
    if (text == vektor)
        return cGröße::Vektor;
    if (text == skalar)
        return cGröße::Skalar;
    return -1;
}

// The shared text equal to schlüssel, made from text when there is none yet. The texts are held
// for every engine (see cBerechnung::geteilterText): the models of a configuration repeat the
// same names, units and formulas, and each is read several times while it opens. A full store
// starts again empty; texts already handed out stay with their holders.
QSet<QString>& geteilteTexte()
{
    static QSet<QString> texte;
    return texte;
}

template <class Text>
const QString& geteilt(const QString& schlüssel, const Text& text)
{
    QSet<QString>& texte = geteilteTexte();
    auto stelle = texte.constFind(schlüssel);
    if (stelle == texte.cend()) {
        if (texte.size() >= 16384)
            texte.clear();
        stelle = texte.insert(Plattform::Festtext(text).text());
    }
    return *stelle;
}

} // namespace

const QString& cBerechnung::geteilterText(const QString& text)
{
    return geteilt(text, text);
}

const QString& cBerechnung::geteilterText(QStringView text)
{
    return geteilt(roh(text), text);
}

// The reader of one model line: the line's fields and what its element has become so far. One
// reader function per line kind, chosen by the keyword table below.
struct cBerechnung::Zeilenleser {
    using Leser = void (Zeilenleser::*)();

    cBerechnung& b;
    const QString& Zeilenart;
    const QString& Zeilentext;
    short Zeilennummer;
    const QString& TeilModell;
    Felder f;
    bool* unvollständig = nullptr;
    // The element this line creates (1 quantity, 2 rate, 3 assignment) and its number.
    short elementArt = 0;
    short elementNummer = 0;
    // A vector mark the reader does not know: the line is read on, but kept as written.
    bool markeUnbekannt = false;

    // The reader of a keyword in any letter case; nullptr for an unknown one. The keywords are
    // ASCII letters, blanks and German umlauts: a word of such characters is lowered in place,
    // any other takes the full lowering.
    static Leser leserFürWort(const QString& wort)
    {
        char16_t klein[24];
        const qsizetype länge = wort.size();
        bool einfach = länge <= static_cast<qsizetype>(std::size(klein));
        for (qsizetype i = 0; einfach && i < länge; ++i) {
            char16_t c = wort[i].unicode();
            if ((c >= u'A' && c <= u'Z') || c == u'Ä' || c == u'Ö' || c == u'Ü')
                c = static_cast<char16_t>(c + 0x20);
            else if (c >= 0x80 && c != u'ä' && c != u'ö' && c != u'ü' && c != u'ß')
                einfach = false;
            klein[i] = c;
        }
        if (!einfach)
            return leserFür(Plattform::LCase(wort));
        return leserFür(QStringView(klein, länge));
    }

    // The reader of a keyword in lower case.
    static Leser leserFür(QStringView klein)
    {
        static const struct {
            QStringView wort;
            Leser leser;
        } tabelle[] = {
            {u"nullpunkt", &Zeilenleser::nullpunkt},
            {u"zustandsgröße", &Zeilenleser::zustand},
            {u"zustand", &Zeilenleser::zustand},
            {u"exogenegröße", &Zeilenleser::parameter},
            {u"exogene größe", &Zeilenleser::parameter},
            {u"konstante", &Zeilenleser::parameter},
            {u"parameter", &Zeilenleser::parameter},
            {u"verzweigung", &Zeilenleser::verzweigung},
            {u"entscheidung", &Zeilenleser::verzweigung},
            {u"zwischengröße", &Zeilenleser::zwischengröße},
            {u"referenz", &Zeilenleser::referenz},
            {u"rate", &Zeilenleser::änderung},
            {u"änderung", &Zeilenleser::änderung},
            {u"änderungsrate", &Zeilenleser::änderung},
            {u"zuordnung", &Zeilenleser::zuordnung},
        };
        for (const auto& eintrag : tabelle)
            if (klein == eintrag.wort)
                return eintrag.leser;
        return nullptr;
    }

    void syntaxfehler(const QString& meldung)
    {
        b.FehlerMelden(QStringLiteral("Modell "), TeilModell,
                       meldung + QStringLiteral(" in Zeile `") + QString::number(Zeilennummer)
                           + QStringLiteral("´"));
        b.UngeleseneZeilen_.push_back(Rohzeile{TeilModell, Zeilenart, Zeilentext});
    }

    // A new quantity of this line; a full list ends the line as a syntax error.
    cGröße* zeilenGröße()
    {
        cGröße* g = b.neueGröße();
        if (!g)
            throw Syntaxfehler{};
        unvollständig = &g->Unvollständig;
        elementArt = 1;
        elementNummer = b.AnzahlGrößen();
        g->TeilModellName = TeilModell;
        g->ZeilenNummer = Zeilennummer;
        return g;
    }

    // The line is kept as written, tied to its element so that deleting or editing the element
    // still reaches the store.
    void behalten()
    {
        if (unvollständig)
            *unvollständig = true;
        Rohzeile roh{TeilModell, Zeilenart, Zeilentext};
        if (elementArt != 0) {
            roh.Elementart = elementArt;
            roh.Elementnummer = elementNummer;
            roh.Abbild = Zeilenabbild(b.ElementZeile(elementArt, elementNummer));
        }
        b.UngeleseneZeilen_.push_back(std::move(roh));
    }

    // A formula or unit in the spacing the engine keeps, as a shared text.
    const QString& gespaced(int nummer)
    {
        static Umwandlungen<QString> texte;
        return texte.von(f, nummer, [](const QString& text) {
            return cBerechnung::geteilterText(mBerechnung::FormelTextAufbereiten(text));
        });
    }

    // A quantity name as the engine keeps it (each word begins upper case), as a shared text.
    const QString& eigenname(int nummer)
    {
        static Umwandlungen<QString> namen;
        return namen.von(f, nummer,
                         [](const QString& text) { return cBerechnung::geteilterText(Plattform::ProperCase(text)); });
    }

    // Link to another sub-model: the whole text, untrimmed, is its name.
    void untermodell()
    {
        const QString& ziel = Zeilentext;
        bool doppelt = false;
        for (std::size_t k = 0; k < b.ModellPaarNach_.size(); ++k)
            if (b.ModellPaarNach_[k] == ziel && b.ModellPaarVon_[k] == TeilModell)
                doppelt = true;
        if (doppelt) {
            b.FehlerMelden(QStringLiteral("Teilmodell"), TeilModell,
                           QStringLiteral("enthält mehrere Links auf Teilmodell `") + ziel
                               + QStringLiteral("´"));
            b.LinkEntfernenNötig_ = true;
        } else if (b.ModellPaarVon_.size() >= static_cast<std::size_t>(MaxAnzahl)) {
            syntaxfehler(QStringLiteral(" enthält einen Syntaxfehler "));
            return;
        } else {
            b.ModellPaarVon_.push_back(TeilModell);
            b.ModellPaarNach_.push_back(ziel);
        }
        for (const QString& t : b.TeilModelle_)
            if (t == ziel)
                return;
        if (b.TeilModelle_.size() >= static_cast<std::size_t>(MaxAnzahl)) {
            syntaxfehler(QStringLiteral(" enthält einen Syntaxfehler "));
            return;
        }
        b.TeilModelle_.push_back(ziel);
        b.NamenGeändert();
    }

    // The head of a quantity line with a vector mark in field 5: the mark (taken first, so that a
    // line that ends early keeps it), name, symbol, unit and SI factor. Gives the mark.
    int kopfLesen(cGröße* g)
    {
        const int marke = vektorMarke(f.feld(5));
        if (marke >= 0)
            g->Vektoriell = marke;
        g->Name = eigenname(1);
        g->Formelzeichen = b.geteilterText(f.feld(2));
        b.NamenGeändert();
        g->Einheit = gespaced(3);
        g->SIFaktor = f.pflichtzahl(4);
        return marke;
    }

    // A quantity line whose mark is neither vector nor scalar: reported, and kept as written.
    void markeFehlt(const cGröße* g, short nummer)
    {
        b.FehlerMelden(cGröße::Typwort(g->Typ), f.text(1),
                       QStringLiteral("ist nicht als Vektor oder Skalar gekennzeichnet"), 1, nummer);
        markeUnbekannt = true;
    }

    void nullpunkt()
    {
        b.setNullX(TeilModell, f.pflichtzahl(1));
        b.setNullY(TeilModell, f.pflichtzahl(2));
    }

    void zustand() { festeGröße(true); }
    void parameter() { festeGröße(false); }

    // A state quantity or a parameter: the same fields, start values and limits.
    void festeGröße(bool zustand)
    {
        cGröße* g = zeilenGröße();
        const short nummer = b.AnzahlGrößen();
        g->Typ = zustand ? cGröße::Zustand : cGröße::Parameter;
        // Limits of fields the line does not reach, also when it ends early.
        g->MinimumX = g->MinimumY = g->MinimumZ = -10000.0;
        g->MaximumX = g->MaximumY = g->MaximumZ = 10000.0;
        const int marke = kopfLesen(g);
        g->Individuell = b.geteilterText(f.feld(6));
        const double startX = f.geteilt(7, g->SIFaktor);
        g->setX(startX);
        g->setStartX(startX);
        if (marke < 0) {
            markeFehlt(g, nummer);
        } else {
            g->Vektoriell = marke;
            if (marke == cGröße::Vektor) {
                const double startY = f.geteilt(8, g->SIFaktor);
                g->setY(startY);
                g->setStartY(startY);
                const double startZ = f.geteilt(9, g->SIFaktor);
                g->setZ(startZ);
                g->setStartZ(startZ);
            }
        }
        f.zahlWennGegeben(10, g->SymbolX);
        f.zahlWennGegeben(11, g->SymbolY);
        g->MinimumX = f.grenze(12, g->SIFaktor, -10000.0);
        g->MaximumX = f.grenze(13, g->SIFaktor, 10000.0);
        g->MinimumY = f.grenze(14, g->SIFaktor, -10000.0);
        g->MaximumY = f.grenze(15, g->SIFaktor, 10000.0);
        g->MinimumZ = f.grenze(16, g->SIFaktor, -10000.0);
        g->MaximumZ = f.grenze(17, g->SIFaktor, 10000.0);
        // A scalar's y and z start values are not read, and written back as 0.
        if (marke == cGröße::Skalar) {
            f.ungelesenPrüfen(8);
            f.ungelesenPrüfen(9);
        }
    }

    void zwischengröße()
    {
        cGröße* g = zeilenGröße();
        const short nummer = b.AnzahlGrößen();
        g->Typ = cGröße::Zwischengröße;
        const int marke = vektorMarke(f.feld(9));
        g->Vektoriell = marke >= 0 ? marke : cGröße::Unbekannt;
        g->Name = eigenname(1);
        g->Formelzeichen = b.geteilterText(f.feld(2));
        b.NamenGeändert();
        const QStringView variante = f.feld(3);
        static constexpr QStringView formel[] = {u"Formel", u"formel"};
        static constexpr QStringView tabelle[] = {u"Tabelle", u"tabelle"};
        if (variante == formel[0] || variante == formel[1]) {
            g->ZwischengrößenVariante = cGröße::VarianteFormel;
            g->Formel = gespaced(4);
        } else if (variante == tabelle[0] || variante == tabelle[1]) {
            g->ZwischengrößenVariante = cGröße::VarianteTabelle;
            g->bezügeSchreiben().TabellenGröße = gespaced(4);
            g->setTabellenKapitel(gespaced(6));
        }
        g->Einheit = gespaced(7);
        g->SIFaktor = f.pflichtzahl(8);
        if (marke < 0) {
            markeFehlt(g, nummer);
            g->Vektoriell = cGröße::Unbekannt;
        } else {
            g->Vektoriell = marke;
        }
        f.zahlWennGegeben(10, g->SymbolX);
        f.zahlWennGegeben(11, g->SymbolY);
    }

    void referenz()
    {
        cGröße* g = zeilenGröße();
        g->Typ = cGröße::Zwischengröße;
        g->ZwischengrößenVariante = cGröße::VarianteReferenz;
        g->Vektoriell = cGröße::Unbekannt;
        g->Name = b.geteilterText(f.feld(1));
        g->Formelzeichen = b.geteilterText(f.feld(2));
        b.NamenGeändert();
        g->bezügeSchreiben().ReferenzObjektName = f.text(3);
        g->bezügeSchreiben().ReferenzModell = f.text(4);
        g->bezügeSchreiben().ReferenzGrößeName = f.text(5);
        g->Individuell = b.geteilterText(f.feld(6));
        f.zahlWennGegeben(7, g->SymbolX);
        f.zahlWennGegeben(8, g->SymbolY);
    }

    void verzweigung()
    {
        cGröße* g = zeilenGröße();
        const short nummer = b.AnzahlGrößen();
        g->Typ = cGröße::Verzweigung;
        const int marke = kopfLesen(g);
        if (marke < 0) {
            markeFehlt(g, nummer);
        } else {
            g->Vektoriell = marke;
        }
        g->bezügeSchreiben().ArgumentName1 = f.text(6);
        g->bezügeSchreiben().Vergleich = mBerechnung::VergleichsCode(f.text(7));
        g->bezügeSchreiben().ArgumentName2 = f.text(8);
        g->bezügeSchreiben().VerweisName1 = f.text(9);
        g->bezügeSchreiben().VerweisName2 = f.text(10);
        f.zahlWennGegeben(11, g->SymbolX);
        f.zahlWennGegeben(12, g->SymbolY);
    }

    void änderung()
    {
        cÄnderung* a = b.neueÄnderung();
        if (!a)
            throw Syntaxfehler{};
        unvollständig = &a->Unvollständig;
        elementArt = 2;
        elementNummer = b.AnzahlÄnderungen();
        a->TeilModellName = TeilModell;
        a->DateiZeile = Zeilennummer;
        a->Name = b.geteilterText(f.feld(1));
        a->Formelzeichen = b.geteilterText(f.feld(2));
        a->ZustandsName = b.geteilterText(f.feld(3));
        a->Rate = gespaced(4);
        f.zahlWennGegeben(5, a->SymbolX);
        f.zahlWennGegeben(6, a->SymbolY);
    }

    void zuordnung()
    {
        cZuordnung* z = b.neueZuordnung();
        if (!z)
            throw Syntaxfehler{};
        unvollständig = &z->Unvollständig;
        elementArt = 3;
        elementNummer = b.AnzahlZuordnungen();
        z->TeilModellName = TeilModell;
        z->DateiZeile = Zeilennummer;
        z->GrößenNameStart = b.geteilterText(f.feld(1));
        z->GrößenNameZiel = b.geteilterText(f.feld(2));
        z->RelMitteX = 0.5;
        z->RelMitteY = 0.5;
        f.zahlWennGegeben(3, z->RelMitteX);
        f.zahlWennGegeben(4, z->RelMitteY);
    }
};

void cBerechnung::ModellZeileAuswerten(const QString& Zeilenart, const QString& Zeilentext,
                                       short Zeilennummer, const QString& wTeilModellName)
{
    Zeilenleser z{*this, Zeilenart, Zeilentext, Zeilennummer, wTeilModellName, {}};

    // 1. Link to another sub-model.
    if (Zeilenart == QLatin1String("Untermodell") || Zeilenart == QLatin1String("untermodell")) {
        z.untermodell();
        return;
    }

    // 2. Fields. A line of more than 20 fields is not read; it is reported and kept as it
    // stands, so that writing the model back does not lose it.
    if (!z.f.zerlegen(Zeilentext)) {
        z.syntaxfehler(QStringLiteral(" enthält mehr als 20 Felder "));
        return;
    }

    // 3. Keyword.
    const Zeilenleser::Leser leser = Zeilenleser::leserFürWort(Zeilenart);
    if (!leser) {
        FehlerMelden(QStringLiteral("Anweisung"), Zeilenart, QStringLiteral("wurde nicht erkannt"));
        UngeleseneZeilen_.push_back(Rohzeile{wTeilModellName, Zeilenart, Zeilentext});
        return;
    }

    // 4. The line kind's reader.
    try {
        (z.*leser)();
        if (z.markeUnbekannt)
            z.behalten();
    } catch (const Syntaxfehler&) {
        // The element keeps what was read before the failing field; the write-back writes the
        // user's line in its place.
        FehlerMelden(QStringLiteral("Modell "), wTeilModellName,
                     QStringLiteral(" enthält einen Syntaxfehler ") + QStringLiteral(" in Zeile `")
                         + QString::number(Zeilennummer) + QStringLiteral("´"));
        z.behalten();
    }
}

} // namespace Applikation

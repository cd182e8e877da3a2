// Queries of the engine: counts, lookups, positions, values, lists, and the members that
// change an element's kind or sub-model or take the list of required quantities.
#include "library/engine/cBerechnung.h"

#include "engine/Groessenlisten.h"
#include "engine/Teilwort.h"
#include "library/engine/mBerechnung.h"
#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <cmath>

namespace Quindel {

namespace {

// Text for a quantity whose Vektoriell equals cGröße::Vektor; schlüsselVon gives this one only in
// that case and TextSkalar in every other case, including cGröße::Unbekannt.
const QString TextVektor = QStringLiteral("Vektor");
const QString TextSkalar = QStringLiteral("Skalar");
// The Alt lists emit this text in place of a quantity that größeNr does not find, so those lists
// keep one entry per number.
const QString TextUnbekannt = QStringLiteral("Unbekannt");

// A number that arrives as any numeric value: its element, compared as a number.
int alsNummer(double n)
{
    // A value counts only if it is finite, whole and within 1..32767, the positive range of short.
    // For example, 3.0 gives 3, while 2.5, -1, NaN and 40000 each give 0. The 0 is passed to the
    // lookup unchanged, and the callers handle a null result.
    return std::isfinite(n) && n >= 1.0 && n <= 32767.0 && n == std::floor(n) ? static_cast<int>(n) : 0;
}

} // namespace

// ---- Lookups -------------------------------------------------------------------------------------

short cBerechnung::AbfrageModellNummer(const QString& ModellName) const
{
    // TeilModellIndex_ holds zero-based positions, so the result is 1-based with 0 for an unknown
    // name. For example, a model stored at index 2 returns 3. The name is matched exactly as given
    // and is not upper-cased, unlike in GrößenNummer.
    const auto it = TeilModellIndex_.constFind(ModellName);
    return it == TeilModellIndex_.cend() ? 0 : static_cast<short>(*it + 1);
}

// Returns the same result as AbfrageModellNummer for the same name.
short cBerechnung::BakModellDateiNummer(const QString& wModellName) const
{
    return AbfrageModellNummer(wModellName);
}

namespace {

// The key is the symbol with one NUL character in front, so the symbol "V" and a quantity named
// "V" get different keys in NamenIndex_.
QString zeichenSchlüssel(const QString& formelzeichen)
{
    // Symbols share the index with the upper-case names; a leading NUL keeps them apart.
    return QChar(0) + formelzeichen;
}

} // namespace

short cBerechnung::GrößenNummer(const QString& GrößenName) const
{
    // The index is rebuilt when it is marked invalid, or when the number of quantities differs
    // from the count at the last build. The count check catches added or removed quantities even
    // without an explicit invalidation.
    if (!NamenIndexGültig_ || NamenIndexAnzahl_ != Größen_.size()) {
        NamenIndex_.clear();
        // The first quantity of a name or symbol counts.
        for (std::size_t d = 0; d < Größen_.size(); ++d) {
            const QString name = Plattform::UCase(Größen_[d]->Name);
            // Because existing keys are not overwritten, the earlier quantity wins. If quantities
            // 2 and 5 are both named "Weg", the index maps "WEG" to 2.
            if (!NamenIndex_.contains(name))
                NamenIndex_.insert(name, static_cast<int>(d + 1));
            const QString zeichen = zeichenSchlüssel(Größen_[d]->Formelzeichen);
            if (!NamenIndex_.contains(zeichen))
                NamenIndex_.insert(zeichen, static_cast<int>(d + 1));
        }
        NamenIndexGültig_ = true;
        NamenIndexAnzahl_ = Größen_.size();
    }
    // Returns a 1-based number, or 0 if the name is unknown. The looked-up key has no NUL prefix,
    // so this member finds names only and never symbols.
    return static_cast<short>(NamenIndex_.value(Plattform::UCase(GrößenName), 0));
}

short cBerechnung::GrößenNummerErweitert(const QString& GrößenName) const
{
    const short nachName = GrößenNummer(GrößenName);
    // The symbol lookup is not upper-cased, so "v" and "V" are different symbols here.
    const short nachZeichen = static_cast<short>(NamenIndex_.value(zeichenSchlüssel(GrößenName), 0));
    if (nachName == 0)
        return nachZeichen;
    if (nachZeichen == 0)
        return nachName;
    // When the text matches both a name and a symbol, the lower number wins. For example, a name
    // match on quantity 4 and a symbol match on quantity 2 return 2.
    return std::min(nachName, nachZeichen);
}

// ---- By position ---------------------------------------------------------------------------------

short cBerechnung::GrößeFehlerZahl(double GrößenNummer) const
{
    // The double argument goes through alsNummer, so a fractional or out-of-range number reads 0
    // instead of being truncated.
    const cGröße* g = größeNr(alsNummer(GrößenNummer));
    return g ? g->FehlerZahl() : 0;
}

short cBerechnung::ÄnderungFehlerZahl(double ÄnderungsNummer) const
{
    // Uses the same conversion as GrößeFehlerZahl, but for a rate of change.
    const cÄnderung* e = änderungNr(alsNummer(ÄnderungsNummer));
    return e ? e->FehlerZahl() : 0;
}

short cBerechnung::GrößeAnzahlExterneLinks(short GrößenNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->AnzahlExterneLinks() : 0;
}

QString cBerechnung::GrößeModell(short GrößenNummer) const
{
    const cGröße* g = größeNr(GrößenNummer);
    return g ? g->TeilModellName : QString();
}

QString cBerechnung::ÄnderungModell(short ÄnderungsNummer) const
{
    const cÄnderung* e = änderungNr(ÄnderungsNummer);
    return e ? e->TeilModellName.text() : QString();
}

QString cBerechnung::ZuordnungModell(short ZuordnungsNummer) const
{
    const cZuordnung* z = zuordnungNr(ZuordnungsNummer);
    return z ? z->TeilModellName : QString();
}

using Applikation::Größenlisten::Eintrag;

QString cBerechnung::TeilModellName(short ModellNummer) const { return Eintrag(TeilModelle_, ModellNummer); }
QString cBerechnung::ModellPaarVon(short n) const { return Eintrag(ModellPaarVon_, n); }
QString cBerechnung::ModellPaarNach(short n) const { return Eintrag(ModellPaarNach_, n); }
QString cBerechnung::ModellBaumName(short n) const { return Eintrag(ModellBaumName_, n); }
short cBerechnung::ModellBaumTiefe(short n) const { return Eintrag(ModellBaumTiefe_, n); }

// The link members expect a valid quantity and link; outside they read the empty text or 0.
QString cBerechnung::GrößenLinkModellName(short N, short K) const
{
    const cGröße* g = größeNr(N);
    return g ? g->LinkModellName(K) : QString();
}

short cBerechnung::GrößenLinkModellNummer(short N, short K) const
{
    const cGröße* g = größeNr(N);
    return g ? g->LinkModellNummer(K) : 0;
}

QString cBerechnung::GrößenLinkGrößenName(short N, short K) const
{
    const cGröße* g = größeNr(N);
    return g ? g->LinkGrößenName(K) : QString();
}

short cBerechnung::GrößenLinkGrößenNummer(short N, short K) const
{
    const cGröße* g = größeNr(N);
    return g ? g->LinkGrößenNummer(K) : 0;
}

int cBerechnung::GrößenLinkRichtung(short N, short K) const
{
    const cGröße* g = größeNr(N);
    return g ? g->LinkRichtung(K) : 0;
}

int cBerechnung::ReferenzRichtung(short N) const
{
    const cGröße* g = größeNr(N);
    return g ? g->ReferenzRichtung : 0;
}

// The evaluation positions are counted from the end, against the number of positions that
// the engine holds.
short cBerechnung::ÄnderungsReihenfolgeN(short N) const
{
    // The position is computed by PositionVomEnde from the element that änderungNr finds (possibly
    // null) and from AnzahlAblaufpositionen_.
    return Applikation::Größenlisten::PositionVomEnde(änderungNr(N), AnzahlAblaufpositionen_);
}

short cBerechnung::GrößenReihenfolgeN(short N) const
{
    return Applikation::Größenlisten::PositionVomEnde(größeNr(N), AnzahlAblaufpositionen_);
}

// ---- Values --------------------------------------------------------------------------------------

double cBerechnung::GrößenAbfrage(const QString& GrößenName, const QString& GrößenTeil) const
{
    // The quantity is found by name through GrößenNummer, so a symbol does not work here.
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    if (!g)
        return 0.0;
    // A scalar returns its stored X for any part requested, even "y" or an unknown word.
    if (g->Vektoriell == cGröße::Skalar)
        return g->X;
    // These are the stored values with no SIFaktor applied, unlike the X, Y and Betrag attribute
    // members. A part word that teilAusWort maps to Keiner falls through to 0.0.
    switch (Applikation::teilAusWort(GrößenTeil)) {
    case Applikation::Teil::Betrag: return g->Betrag();
    case Applikation::Teil::X: return g->X;
    case Applikation::Teil::Y: return g->Y;
    case Applikation::Teil::Z: return g->z;
    case Applikation::Teil::Richtungswinkel: return g->Richtungswinkel();
    case Applikation::Teil::Höhenwinkel: return g->Höhenwinkel();
    case Applikation::Teil::Keiner: break;
    }
    return 0.0;
}

double cBerechnung::TabellenAbfrage(const QString& GrößenName, double EingangsWert) const
{
    const cGröße* g = größeNr(GrößenNummer(GrößenName));
    return g ? g->TabellenWert(EingangsWert) : 0.0;
}

double cBerechnung::TabelleMinX(const QString& n) const
{
    const cGröße* g = größeNr(GrößenNummer(n));
    return g ? g->MinX() : 0.0;
}

double cBerechnung::TabelleMinY(const QString& n) const
{
    const cGröße* g = größeNr(GrößenNummer(n));
    return g ? g->MinY() : 0.0;
}

double cBerechnung::TabelleMaxX(const QString& n) const
{
    const cGröße* g = größeNr(GrößenNummer(n));
    return g ? g->MaxX() : 0.0;
}

double cBerechnung::TabelleMaxY(const QString& n) const
{
    const cGröße* g = größeNr(GrößenNummer(n));
    return g ? g->MaxY() : 0.0;
}

// ---- Lists ---------------------------------------------------------------------------------------

QString cBerechnung::ListeModelle(const QString& Außer) const
{
    return Applikation::Größenlisten::Modelle(TeilModelle_, Außer);
}

QString cBerechnung::ListeGrößen(const QString& wTeilModell) const
{
    return Applikation::Größenlisten::Namen(Größen_, wTeilModell);
}

QString cBerechnung::ListeNamen(short VektorenAufnehmen, short SkalareAufnehmen)
{
    // SortierteNamen_ is passed to NamenNachArt, and the other lists without Alt read it back. The
    // filter arguments given here therefore decide which quantities those lists contain, and in
    // what order.
    return Applikation::Größenlisten::NamenNachArt(Größen_, VektorenAufnehmen, SkalareAufnehmen, SortierteNamen_);
}

namespace {

QString schlüsselVon(const cGröße& g)
{
    return g.Vektoriell == cGröße::Vektor ? TextVektor : TextSkalar;
}

QString einheitVon(const cGröße& g)
{
    // The unit is reformatted with FormelTextAufbereiten, the same normalisation that setEinheit
    // applies when it stores a unit.
    return mBerechnung::FormelTextAufbereiten(g.Einheit);
}

using Applikation::Größenlisten::Anfang;
using Applikation::Größenlisten::JeNamen;
using Applikation::Größenlisten::NachReihenfolge;

} // namespace

// The lists after the last ListeNamen start without an empty entry.
QString cBerechnung::ListeSchlüssel(short, short) const
{
    // Both short arguments are ignored: selection and order come only from SortierteNamen_. For a
    // number that no longer finds a quantity, the lambda returns std::nullopt to NachReihenfolge.
    return NachReihenfolge(SortierteNamen_, Anfang::OhneLeerenEintrag, [this](short d) -> std::optional<QString> {
        const cGröße* g = größeNr(d);
        return g ? std::optional(schlüsselVon(*g)) : std::nullopt;
    });
}

QString cBerechnung::ListeZeichen(short, short) const
{
    return NachReihenfolge(SortierteNamen_, Anfang::OhneLeerenEintrag, [this](short d) -> std::optional<QString> {
        const cGröße* g = größeNr(d);
        return g ? std::optional(g->Formelzeichen) : std::nullopt;
    });
}

QString cBerechnung::ListeEinheiten(short, short) const
{
    return NachReihenfolge(SortierteNamen_, Anfang::OhneLeerenEintrag, [this](short d) -> std::optional<QString> {
        const cGröße* g = größeNr(d);
        return g ? std::optional(einheitVon(*g)) : std::nullopt;
    });
}

QString cBerechnung::ListeNummern(short v, short s)
{
    // JeNamen receives the engine and both filters, and this lambda turns each quantity number
    // into its decimal text.
    return JeNamen(*this, v, s, [](short n) { return QString::number(n); });
}

QString cBerechnung::ListeNummernAlt(short v, short s)
{
    // Gives exactly the same list as ListeNummern with the same filters.
    return ListeNummern(v, s);
}

QString cBerechnung::ListeSchlüsselAlt(short v, short s)
{
    return JeNamen(*this, v, s, [this](short n) {
        const cGröße* g = größeNr(n);
        // Unlike ListeSchlüssel, a number that finds no quantity yields TextUnbekannt rather than
        // std::nullopt.
        return g ? schlüsselVon(*g) : TextUnbekannt;
    });
}

QString cBerechnung::ListeZeichenAlt(short v, short s)
{
    return JeNamen(*this, v, s, [this](short n) {
        const cGröße* g = größeNr(n);
        return g ? g->Formelzeichen : TextUnbekannt;
    });
}

QString cBerechnung::ListeEinheitenAlt(short v, short s)
{
    return JeNamen(*this, v, s, [this](short n) {
        const cGröße* g = größeNr(n);
        return g ? einheitVon(*g) : TextUnbekannt;
    });
}

QString cBerechnung::ListeTeile() const
{
    // This list is fixed, separated by semicolons, and does not depend on the model.
    return QStringLiteral("Betrag;x;y;z;Richtungswinkel;Höhenwinkel");
}

// ---- Changes -------------------------------------------------------------------------------------

void cBerechnung::GrößeTeilModellÄndern(short N, short Art, const QString& wTeilModell)
{
    // An empty sub-model name is ignored before anything is changed or rewritten.
    if (wTeilModell.isEmpty())
        return;
    // Art 1 selects a quantity and Art 2 a rate of change. Any other Art, or a number that finds
    // no element, returns without rewriting the model.
    if (Art == 1) {
        cGröße* g = größeNr(N);
        if (!g)
            return;
        g->TeilModellName = wTeilModell;
    } else if (Art == 2) {
        cÄnderung* e = änderungNr(N);
        if (!e)
            return;
        e->TeilModellName = wTeilModell;
    } else {
        return;
    }
    // The model is written and then read again only after an element really changed.
    ModellNeuSchreiben(-1, QString());
    ModellNeuEinlesen();
}

void cBerechnung::GrößenArtÄndern(short N, const QString& Art)
{
    cGröße* g = größeNr(N);
    if (!g || Art.isEmpty())
        return;
    // Art must match one of the listed spellings exactly, including case. For example, "zustand"
    // matches nothing and leaves the quantity unchanged.
    const auto ist = [&](std::initializer_list<const char16_t*> wörter) {
        for (const char16_t* w : wörter)
            if (Art == QStringView(w))
                return true;
        return false;
    };
    if (ist({u"Parameter"})) {
        g->Typ = cGröße::Parameter;
    } else if (ist({u"Verzweigung"})) {
        g->Typ = cGröße::Verzweigung;
    } else if (ist({u"Zustandsgröße", u"Zustand", u"ZustandsGröße"})) {
        g->Typ = cGröße::Zustand;
    } else if (ist({u"Zwischengröße", u"ZwischenGröße", u"FormelGröße", u"Formelgröße"})) {
        // Both "Zwischengröße" and "Referenz" set Typ to Zwischengröße and differ only in the
        // variant. The other kinds leave ZwischengrößenVariante as it was.
        g->Typ = cGröße::Zwischengröße;
        g->ZwischengrößenVariante = cGröße::VarianteFormel;
    } else if (ist({u"Referenz"})) {
        g->Typ = cGröße::Zwischengröße;
        g->ZwischengrößenVariante = cGröße::VarianteReferenz;
    } else {
        // An unknown word changes nothing and skips the rewrite.
        return;
    }
    ModellNeuSchreiben(-1, QString());
    ModellNeuEinlesen();
}

void cBerechnung::ListeErforderlicheGrößen(const QString& wListe)
{
    // The old list is cleared first, so an empty argument leaves no required quantities.
    Erforderliche_.clear();
    if (wListe.isEmpty())
        return;
    QString text = wListe;
    // A closing ';' is added when missing, so the last split piece is always an empty string that
    // removeLast drops. For example, "a;b" becomes "a;b;", splits to ["a","b",""] and leaves
    // ["a","b"]. An empty middle piece, as in "a;;b", is kept as a record with defaults.
    if (!text.endsWith(QLatin1Char(';')))
        text += QLatin1Char(';');
    QStringList einträge = text.split(QLatin1Char(';'));
    einträge.removeLast();
    // Entries beyond MaxAnzahl are dropped silently.
    if (einträge.size() > MaxAnzahl)
        einträge.resize(MaxAnzahl);
    // The target keeps its default when the text does not parse or gives an infinite or NaN value.
    const auto zahl = [](const QString& teil, double& ziel) {
        bool ok = false;
        const double w = Plattform::CDbl(teil, &ok);
        if (ok && std::isfinite(w))
            ziel = w;
    };
    for (const QString& eintrag : einträge) {
        // Every record starts empty: nothing of an earlier list survives in it.
        ErforderlicheGröße r;
        const QStringList teile = eintrag.split(QLatin1Char('|'));
        // split always returns at least one piece, so index 0 exists even for an empty entry.
        const QString& art = teile.at(0);
        // Any kind word not listed, including an empty one, gives a Parameter.
        if (art == QLatin1String("Zustand") || art == QLatin1String("Zustandsgröße") || art == QLatin1String("Z")
            || art == QLatin1String("z"))
            r.Typ = cGröße::Zustand;
        else if (art == QLatin1String("Zwischengröße") || art == QLatin1String("W") || art == QLatin1String("w"))
            r.Typ = cGröße::Zwischengröße;
        else if (art == QLatin1String("Verzweigung") || art == QLatin1String("Vergleich") || art == QLatin1String("V")
                 || art == QLatin1String("v"))
            r.Typ = cGröße::Verzweigung;
        else
            r.Typ = cGröße::Parameter;
        // A record with fewer fields keeps the defaults of the missing ones. For example, "Z|Weg"
        // sets only the kind and the name.
        const auto teil = [&](int i) -> const QString* { return i < teile.size() ? &teile.at(i) : nullptr; };
        if (const QString* t = teil(1))
            r.Name = *t;
        if (const QString* t = teil(2))
            r.Formelzeichen = *t;
        if (const QString* t = teil(3))
            r.Einheit = *t;
        if (const QString* t = teil(4))
            zahl(*t, r.SIFaktor);
        // When field 5 is present but unrecognised it gives cGröße::Unbekannt. When the field is
        // absent the default value stays.
        if (const QString* t = teil(5)) {
            if (*t == QLatin1String("Vektor") || *t == QLatin1String("vektoriell") || *t == QLatin1String("V")
                || *t == QLatin1String("v"))
                r.Vektoriell = cGröße::Vektor;
            else if (*t == QLatin1String("Skalar") || *t == QLatin1String("skalar") || *t == QLatin1String("S")
                     || *t == QLatin1String("s"))
                r.Vektoriell = cGröße::Skalar;
            else
                r.Vektoriell = cGröße::Unbekannt;
        }
        // Fields 6 to 10 fill SymbolX, SymbolY, StartX, StartY and StartZ in this order. For
        // example, "Z|Weg|s|m|1|S|10|20|5" gives a scalar state quantity with SymbolX 10, SymbolY
        // 20 and StartX 5, while StartY and StartZ keep their defaults.
        double* zahlen[] = {&r.SymbolX, &r.SymbolY, &r.StartX, &r.StartY, &r.StartZ};
        for (int i = 0; i < 5; ++i)
            if (const QString* t = teil(6 + i))
                zahl(*t, *zahlen[i]);
        Erforderliche_.push_back(std::move(r));
    }
}

} // namespace Quindel

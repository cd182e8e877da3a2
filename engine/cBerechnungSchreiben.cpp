// Write-back: replaces the store lines of every sub-model the engine holds by lines generated
// from its current elements, grouped by kind, in the field layout the line reader expects.
#include "engine/cBerechnung.h"

#include "engine/Behaltenezeilen.h"
#include "engine/mBerechnung.h"
#include "platform/Zahlen.h"
#include "stores/mModellraum.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cstdint>

namespace Applikation {

namespace {

// Number texts made by write-backs, by the bits of the number: a model's lines repeat the same
// few numbers (limits, factors, positions), and forming a text by the regional settings costs far
// more than looking it up. Kept from one write-back to the next while the decimal signs they were
// formed with (the program's and the C library's) stay the same, so that one under other
// regional settings forms its texts anew. The texts used last sit in a small table in front, by
// number and places, where the rounding is not even done again.
struct Zahltexte {
    QChar komma;
    char cKomma = 0;
    QHash<std::uint64_t, QString> alle;
    struct Platz {
        std::uint64_t bits = 0;
        int stellen = 0;
        bool belegt = false;
        QString text;
    };
    std::array<Platz, 64> zuletzt;

    // stellen < 0: the number as it is.
    QString& platz(std::uint64_t bits, int stellen, bool& gefunden)
    {
        Platz& p = zuletzt[((bits ^ (bits >> 29) ^ static_cast<std::uint64_t>(stellen + 1) * 0x9E3779B97F4A7C15ull)
                            * 0xBF58476D1CE4E5B9ull)
                           >> 58];
        gefunden = p.belegt && p.bits == bits && p.stellen == stellen;
        p.belegt = true;
        p.bits = bits;
        p.stellen = stellen;
        return p.text;
    }
};

// The texts for a write-back that starts now.
Zahltexte& zahltexteBereit()
{
    // A model's numbers are few; a store of many models with numbers of their own starts over
    // now and then instead of growing without end.
    constexpr qsizetype Höchstens = 4096;
    static thread_local Zahltexte gemerkt;
    const QChar komma = Plattform::dezimalZeichen();
    const char* c = std::localeconv()->decimal_point;
    const char cKomma = c ? *c : 0;
    if (gemerkt.komma != komma || gemerkt.cKomma != cKomma || gemerkt.alle.size() > Höchstens) {
        gemerkt = Zahltexte{};
        gemerkt.komma = komma;
        gemerkt.cKomma = cKomma;
    }
    return gemerkt;
}

Zahltexte* zahltexte = nullptr;

QString zahltext(double wert)
{
    if (!zahltexte)
        return Plattform::CStr(wert);
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    bool gefunden = false;
    QString& text = zahltexte->platz(bits, -1, gefunden);
    if (!gefunden) {
        auto stelle = zahltexte->alle.constFind(bits);
        if (stelle == zahltexte->alle.cend())
            stelle = zahltexte->alle.insert(bits, Plattform::CStr(wert));
        text = *stelle;
    }
    return text;
}

QString gerundet(double wert, int stellen)
{
    if (!zahltexte)
        return zahltext(Plattform::Round(wert, stellen));
    bool gefunden = false;
    QString& text = zahltexte->platz(std::bit_cast<std::uint64_t>(wert), stellen, gefunden);
    if (!gefunden)
        text = zahltext(Plattform::Round(wert, stellen));
    return text;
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

// The fields of one line, joined by ";" as they are added, into one text of the size it needs.
// A line longer than the room at hand goes on in a growing text.
class Felder {
public:
    Felder& operator<<(QStringView feld)
    {
        if (!erstes_)
            anhängen(u";", 1);
        erstes_ = false;
        anhängen(feld.utf16(), feld.size());
        return *this;
    }
    Felder& operator<<(const QString& feld) { return *this << QStringView(feld); }
    Felder& operator<<(const Plattform::Festtext& feld) { return *this << feld.view(); }
    QString text() &&
    {
        return übergelaufen_ ? std::move(überlauf_) : QString(reinterpret_cast<const QChar*>(puffer_), länge_);
    }

private:
    static constexpr qsizetype Platz = 256;
    void anhängen(const char16_t* zeichen, qsizetype anzahl)
    {
        if (!übergelaufen_ && länge_ + anzahl <= Platz) {
            std::copy_n(zeichen, anzahl, puffer_ + länge_);
            länge_ += anzahl;
            return;
        }
        if (!übergelaufen_) {
            überlauf_.reserve(2 * (länge_ + anzahl));
            überlauf_.append(reinterpret_cast<const QChar*>(puffer_), länge_);
            übergelaufen_ = true;
        }
        überlauf_.append(reinterpret_cast<const QChar*>(zeichen), anzahl);
    }
    char16_t puffer_[Platz];
    qsizetype länge_ = 0;
    bool erstes_ = true;
    bool übergelaufen_ = false;
    QString überlauf_;
};

void startUndGrenzen(Felder& f, const cGröße& g)
{
    const double s = g.SIFaktor;
    f << g.Name << g.Formelzeichen << gespaced(g.Einheit) << zahltext(g.SIFaktor) << vektorwort(g.Vektoriell)
      << g.Individuell << zahltext(g.StartX() * s) << zahltext(g.StartY() * s) << zahltext(g.StartZ() * s)
      << gerundet(g.SymbolX, 2) << gerundet(g.SymbolY, 2) << zahltext(g.MinimumX * s) << zahltext(g.MaximumX * s)
      << zahltext(g.MinimumY * s) << zahltext(g.MaximumY * s) << zahltext(g.MinimumZ * s)
      << zahltext(g.MaximumZ * s);
}

} // namespace

std::optional<cBerechnung::Rohzeile> cBerechnung::ElementZeile(short Elementart, short Elementnummer) const
{
    const auto zeile = [](const QString& modell, QString art, Felder& f) {
        return Rohzeile{modell, std::move(art), std::move(f).text()};
    };
    Felder f;
    if (Elementart == 1) {
        const cGröße* g = größeNr(Elementnummer);
        if (!g)
            return std::nullopt;
        const QString m = g->TeilModellName;
        switch (g->Typ) {
        case cGröße::Parameter:
            startUndGrenzen(f, *g);
            return zeile(m, QStringLiteral("Parameter"), f);
        case cGröße::Zustand:
            startUndGrenzen(f, *g);
            return zeile(m, QStringLiteral("Zustand"), f);
        case cGröße::Zwischengröße: {
            const cGröße::Bezüge& b = g->bezüge();
            if (g->istReferenz()) {
                f << g->Name << g->Formelzeichen << b.ReferenzObjektName << b.ReferenzModell << b.ReferenzGrößeName
                  << g->Individuell << gerundet(g->SymbolX, 2) << gerundet(g->SymbolY, 2);
                return zeile(m, QStringLiteral("Referenz"), f);
            }
            f << g->Name << g->Formelzeichen;
            if (g->ZwischengrößenVariante == cGröße::VarianteFormel)
                f << QStringLiteral("Formel") << gespaced(g->Formel) << QString() << QString();
            else
                f << QStringLiteral("Tabelle") << b.TabellenGröße << QString() << g->TabellenKapitel();
            f << gespaced(g->Einheit) << zahltext(g->SIFaktor) << vektorwort(g->Vektoriell) << gerundet(g->SymbolX, 2)
              << gerundet(g->SymbolY, 2);
            return zeile(m, QStringLiteral("Zwischengröße"), f);
        }
        case cGröße::Verzweigung: {
            const cGröße::Bezüge& b = g->bezüge();
            f << g->Name << g->Formelzeichen << gespaced(g->Einheit) << zahltext(g->SIFaktor)
              << vektorwort(g->Vektoriell) << b.ArgumentName1 << mBerechnung::VergleichsZeichen(b.Vergleich)
              << b.ArgumentName2 << b.VerweisName1 << b.VerweisName2 << gerundet(g->SymbolX, 2)
              << gerundet(g->SymbolY, 2);
            return zeile(m, QStringLiteral("Verzweigung"), f);
        }
        default: return std::nullopt;
        }
    }
    if (Elementart == 2) {
        const cÄnderung* r = änderungNr(Elementnummer);
        if (!r)
            return std::nullopt;
        f << r->Name << r->Formelzeichen << r->ZustandsName << gespaced(r->Rate) << gerundet(r->SymbolX, 2)
          << gerundet(r->SymbolY, 2);
        return zeile(r->TeilModellName, QStringLiteral("Änderung"), f);
    }
    if (Elementart == 3) {
        const cZuordnung* z = zuordnungNr(Elementnummer);
        if (!z)
            return std::nullopt;
        f << z->GrößenNameStart << z->GrößenNameZiel << gerundet(z->RelMitteX, 4) << gerundet(z->RelMitteY, 4);
        return zeile(z->TeilModellName, QStringLiteral("Zuordnung"), f);
    }
    return std::nullopt;
}

QString cBerechnung::Zeilenabbild(const std::optional<Rohzeile>& zeile)
{
    return zeile ? zeile->Zeilenart + QLatin1Char('\n') + zeile->Zeilentext : QString();
}

// One sub-model as the write-back writes it: its elements sorted in by one pass over each list,
// then its lines.
struct cBerechnung::Kapitel {
    QString Name;
    // Element numbers: quantities by group (parameters, states, references, formula and table
    // quantities, branches), rates, assignments; and the link pairs it starts.
    std::vector<int> Größen[5];
    std::vector<int> Raten;
    std::vector<int> Zuordnungen;
    std::vector<std::size_t> Paare;
    // Kept lines it gets, in their order.
    std::vector<Rohzeile> Behalten;
    std::vector<Rohzeile> Zeilen;
};

bool cBerechnung::ModellNeuSchreiben(const QString& Auslassen)
{
    if (AktuellesTeilModell_.isEmpty())
        return true;
    Zahltexte& texte = zahltexteBereit();
    struct Aktiv {
        Zahltexte* vorher;
        explicit Aktiv(Zahltexte& t) : vorher(zahltexte) { zahltexte = &t; }
        ~Aktiv() { zahltexte = vorher; }
    } zahltexteAktiv(texte);

    // A name that stands twice in the list is written once; the one left out gets no lines.
    QHash<QString, std::size_t> nummer;
    std::vector<Kapitel> kapitel;
    for (const QString& name : TeilModelle_)
        if (name != Auslassen && !nummer.contains(name)) {
            nummer.insert(name, kapitel.size());
            kapitel.emplace_back().Name = name;
        }
    // Elements come in long runs of one sub-model: the last one found is kept at hand.
    Kapitel* letztes = nullptr;
    const auto finden = [&](const QString& modell) -> Kapitel* {
        if (letztes && letztes->Name == modell)
            return letztes;
        const auto it = nummer.constFind(modell);
        if (it == nummer.cend())
            return nullptr;
        return letztes = &kapitel[*it];
    };
    // Elements whose line was only partly read are left out: their original line follows
    // among the kept lines.
    const auto gehörtDazu = [](const auto& e) { return !e->Gelöscht && !e->Unvollständig; };
    // A rate goes with the state quantity it was tied to when that is deleted: the user removed
    // the state, and the rate's line must not wait for it (engine/Wartezeilen.h).
    const auto ohneZustand = [this](const cÄnderung& r) {
        const cGröße* zustand = größeNr(r.Zustandsnummer);
        return zustand && zustand->Gelöscht;
    };
    const auto gruppe = [](const cGröße& g) {
        switch (g.Typ) {
        case cGröße::Parameter: return 0;
        case cGröße::Zustand: return 1;
        case cGröße::Zwischengröße: return g.istReferenz() ? 2 : 3;
        case cGröße::Verzweigung: return 4;
        default: return -1;
        }
    };
    for (std::size_t k = 0; k < Größen_.size(); ++k) {
        const int art = gruppe(*Größen_[k]);
        if (art >= 0 && gehörtDazu(Größen_[k]))
            if (Kapitel* c = finden(Größen_[k]->TeilModellName))
                c->Größen[art].push_back(static_cast<int>(k + 1));
    }
    for (std::size_t k = 0; k < Änderungen_.size(); ++k)
        if (gehörtDazu(Änderungen_[k]) && !ohneZustand(*Änderungen_[k]))
            if (Kapitel* c = finden(Änderungen_[k]->TeilModellName))
                c->Raten.push_back(static_cast<int>(k + 1));
    for (std::size_t k = 0; k < Zuordnungen_.size(); ++k)
        if (gehörtDazu(Zuordnungen_[k]))
            if (Kapitel* c = finden(Zuordnungen_[k]->TeilModellName))
                c->Zuordnungen.push_back(static_cast<int>(k + 1));
    for (std::size_t j = 0; j < ModellPaarVon_.size() && j < ModellPaarNach_.size(); ++j)
        if (!ModellPaarNach_[j].isEmpty())
            if (Kapitel* c = finden(ModellPaarVon_[j]))
                c->Paare.push_back(j);
    // Kept lines, after the elements of their sub-model: the rule of what each gets is asked
    // only of the sub-model a line was read in and of its element's sub-model now, the only two
    // that can get it, with the element's state formed once.
    const auto standVon = [this, &ohneZustand](short art, short nummer) {
        Elementstand s;
        if (const cGröße* g = art == 1 ? größeNr(nummer) : nullptr) {
            s.Gelöscht = g->Gelöscht;
            s.TeilModellName = g->TeilModellName;
        } else if (const cÄnderung* r = art == 2 ? änderungNr(nummer) : nullptr) {
            s.Gelöscht = r->Gelöscht || ohneZustand(*r);
            s.TeilModellName = r->TeilModellName;
        } else if (const cZuordnung* z = art == 3 ? zuordnungNr(nummer) : nullptr) {
            s.Gelöscht = z->Gelöscht;
            s.TeilModellName = z->TeilModellName;
        }
        if (!s.Gelöscht)
            s.Abbild = Zeilenabbild(ElementZeile(art, nummer));
        return s;
    };
    for (const Rohzeile& roh : UngeleseneZeilen_) {
        std::optional<Elementstand> jetzt;
        const auto stand = [&](short art, short nummer) {
            if (!jetzt)
                jetzt = standVon(art, nummer);
            return *jetzt;
        };
        Kapitel* gelesen = finden(roh.TeilModellName);
        Kapitel* element = roh.Elementart == 0 ? nullptr : finden(stand(roh.Elementart, roh.Elementnummer).TeilModellName);
        for (Kapitel* c : {gelesen, element == gelesen ? nullptr : element}) {
            if (!c)
                continue;
            switch (rückschrift(roh, c->Name, stand)) {
            case Rückschrift::WieGelesen:
                c->Behalten.push_back(roh);
                break;
            case Rückschrift::Neu:
                if (std::optional<Rohzeile> neu = ElementZeile(roh.Elementart, roh.Elementnummer))
                    c->Behalten.push_back(std::move(*neu));
                break;
            case Rückschrift::Nichts:
                break;
            }
        }
    }
    for (Kapitel& c : kapitel)
        TeilModellSchreiben(c);

    // All lines are formed first; the store is changed only when they all fit, so that a full
    // store never ends with a model cut short.
    std::size_t anzahlNeu = 0;
    for (const QString& name : TeilModelle_)
        if (const Kapitel* c = finden(name))
            anzahlNeu += c->Zeilen.size();
    // What stays are the store's lines but those of the sub-models replaced, each name counted
    // once: the store counts a model's lines without walking the others.
    std::size_t bleibend = mModellraum::ModellZeilen.size();
    const QSet<QString> ersetzt(TeilModelle_.begin(), TeilModelle_.end());
    for (const QString& name : ersetzt)
        bleibend -= mModellraum::ZeilenDesModells(name).size();
    if (bleibend + anzahlNeu > static_cast<std::size_t>(mModellraum::MaxModellZeilen)) {
        FehlerMelden(QStringLiteral("Modell"), AktuellesTeilModell_,
                     QStringLiteral("konnte nicht neu geschrieben werden"), 0, 0);
        return false;
    }
    for (const QString& name : TeilModelle_) {
        mModellraum::ModellLöschen(name);
        if (const Kapitel* c = finden(name))
            for (const Rohzeile& z : c->Zeilen)
                mModellraum::ModellZeileHinzufügen(z.TeilModellName, z.Zeilenart, z.Zeilentext);
    }
    return true;
}

void cBerechnung::TeilModellSchreiben(Kapitel& c) const
{
    const auto zeile = [&c](const QString& art, const QString& text) {
        c.Zeilen.push_back(Rohzeile{c.Name, art, text});
    };
    const auto element = [&c, this](short art, int nummer) {
        if (std::optional<Rohzeile> z = ElementZeile(art, static_cast<short>(nummer)))
            c.Zeilen.push_back(std::move(*z));
    };
    std::size_t anzahl = 1 + c.Paare.size() + c.Raten.size() + c.Zuordnungen.size() + c.Behalten.size();
    for (const std::vector<int>& gruppe : c.Größen)
        anzahl += gruppe.size();
    c.Zeilen.reserve(anzahl);

    zeile(QStringLiteral("Nullpunkt"), gerundet(NullX(c.Name), 2) + QLatin1Char(';') + gerundet(NullY(c.Name), 2));
    for (std::size_t j : c.Paare)
        zeile(QStringLiteral("Untermodell"), ModellPaarNach_[j]);
    for (const std::vector<int>& gruppe : c.Größen)
        for (int k : gruppe)
            element(1, k);
    for (int k : c.Raten)
        element(2, k);
    for (int k : c.Zuordnungen)
        element(3, k);
    for (Rohzeile& roh : c.Behalten)
        c.Zeilen.push_back(std::move(roh));
}

} // namespace Applikation

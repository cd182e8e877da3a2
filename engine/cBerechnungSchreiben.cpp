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
#include <bit>
#include <cstdint>

namespace Applikation {

namespace {

// Number texts already made by the running write-back, by the bits of the number: a model's
// lines repeat the same few numbers (limits, factors, positions), and forming a text by the
// regional settings costs far more than looking it up. Only while a write-back runs, so that
// one under other regional settings forms its texts anew.
QHash<std::uint64_t, QString>* zahltexte = nullptr;

QString zahltext(double wert)
{
    if (!zahltexte)
        return Plattform::CStr(wert);
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    auto stelle = zahltexte->constFind(bits);
    if (stelle == zahltexte->cend())
        stelle = zahltexte->insert(bits, Plattform::CStr(wert));
    return *stelle;
}

QString gerundet(double wert, int stellen)
{
    return zahltext(Plattform::Round(wert, stellen));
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

// The fields of one line, joined by ";" as they are added, into one text.
class Felder {
public:
    Felder() { text_.reserve(112); }
    Felder& operator<<(QStringView feld)
    {
        if (!erstes_)
            text_ += QLatin1Char(';');
        erstes_ = false;
        text_ += feld;
        return *this;
    }
    Felder& operator<<(const QString& feld) { return *this << QStringView(feld); }
    Felder& operator<<(const Plattform::Festtext& feld) { return *this << feld.view(); }
    QString text() && { return std::move(text_); }

private:
    QString text_;
    bool erstes_ = true;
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

bool cBerechnung::ModellNeuSchreiben(const QString& Auslassen)
{
    if (AktuellesTeilModell_.isEmpty())
        return true;
    QHash<std::uint64_t, QString> texte;
    struct Zahltexte {
        QHash<std::uint64_t, QString>* vorher;
        explicit Zahltexte(QHash<std::uint64_t, QString>& t) : vorher(zahltexte) { zahltexte = &t; }
        ~Zahltexte() { zahltexte = vorher; }
    } zahltexteAktiv(texte);
    // All lines are formed first; the store is changed only when they all fit, so that a full
    // store never ends with a model cut short.
    std::vector<std::vector<Rohzeile>> neu(TeilModelle_.size());
    std::size_t anzahlNeu = 0;
    for (std::size_t i = 0; i < TeilModelle_.size(); ++i) {
        const QString& name = TeilModelle_[i];
        if (name == Auslassen)
            continue;
        TeilModellSchreiben(name, neu[i]);
        anzahlNeu += neu[i].size();
    }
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
    for (std::size_t i = 0; i < TeilModelle_.size(); ++i) {
        mModellraum::ModellLöschen(TeilModelle_[i]);
        for (const Rohzeile& z : neu[i])
            mModellraum::ModellZeileHinzufügen(z.TeilModellName, z.Zeilenart, z.Zeilentext);
    }
    return true;
}

void cBerechnung::TeilModellSchreiben(const QString& name, std::vector<Rohzeile>& zeilen) const
{
    // Elements whose line was only partly read are left out: their original line follows
    // among the unread lines below.
    auto gehörtDazu = [&name](const auto& e) { return !e->Gelöscht && !e->Unvollständig && e->TeilModellName == name; };
    const auto zeile = [&](const QString& art, const QStringList& felder) {
        zeilen.push_back(Rohzeile{name, art, felder.join(QLatin1Char(';'))});
    };
    const auto element = [&](short art, std::size_t index) {
        if (std::optional<Rohzeile> z = ElementZeile(art, static_cast<short>(index + 1)))
            zeilen.push_back(std::move(*z));
    };

    zeile(QStringLiteral("Nullpunkt"), {gerundet(NullX(name), 2), gerundet(NullY(name), 2)});

    for (std::size_t j = 0; j < ModellPaarVon_.size() && j < ModellPaarNach_.size(); ++j)
        if (ModellPaarVon_[j] == name && !ModellPaarNach_[j].isEmpty())
            zeile(QStringLiteral("Untermodell"), {ModellPaarNach_[j]});

    // Quantities grouped by kind: parameters, states, references, formula and table quantities,
    // branches.
    const auto gruppe = [](const cGröße& g) {
        switch (g.Typ) {
        case cGröße::Parameter: return 0;
        case cGröße::Zustand: return 1;
        case cGröße::Zwischengröße: return g.istReferenz() ? 2 : 3;
        case cGröße::Verzweigung: return 4;
        default: return -1;
        }
    };
    for (int art = 0; art <= 4; ++art)
        for (std::size_t k = 0; k < Größen_.size(); ++k)
            if (gehörtDazu(Größen_[k]) && gruppe(*Größen_[k]) == art)
                element(1, k);

    for (std::size_t k = 0; k < Änderungen_.size(); ++k)
        if (gehörtDazu(Änderungen_[k]))
            element(2, k);

    for (std::size_t k = 0; k < Zuordnungen_.size(); ++k)
        if (gehörtDazu(Zuordnungen_[k]))
            element(3, k);

    // Kept lines, after the elements of the chapter.
    const auto stand = [this](short art, short nummer) {
        Elementstand s;
        if (const cGröße* g = art == 1 ? größeNr(nummer) : nullptr) {
            s.Gelöscht = g->Gelöscht;
            s.TeilModellName = g->TeilModellName;
        } else if (const cÄnderung* r = art == 2 ? änderungNr(nummer) : nullptr) {
            s.Gelöscht = r->Gelöscht;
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
        switch (rückschrift(roh, name, stand)) {
        case Rückschrift::WieGelesen:
            zeilen.push_back(roh);
            break;
        case Rückschrift::Neu:
            if (std::optional<Rohzeile> jetzt = ElementZeile(roh.Elementart, roh.Elementnummer))
                zeilen.push_back(std::move(*jetzt));
            break;
        case Rückschrift::Nichts:
            break;
        }
    }
}

} // namespace Applikation

#include "workbench/mKonfigurationElemente.h"

#include <QAnyStringView>

namespace Applikation::mKonfiguration {

namespace {

using F = ElementForm;

constexpr ElementSchlüssel tabelle[] = {
    {"Ausgabe", "Bezug", "BezugAbfragen", "BezugZuweisen", F::Bezug},
    {"Ausgabe", "Nachkommastellen", "Nachkommastellen", "Nachkommastellen", F::Ganzzahl},
    {"Ausgabe", "Wertanpassung", "WertAnpassung", "WertAnpassung", F::Text},

    {"Diagramm", "RandLinks", "RandLinks", "RandLinks", F::Zahl},
    {"Diagramm", "RandRechts", "RandRechts", "RandRechts", F::Zahl},
    {"Diagramm", "RandOben", "RandOben", "RandOben", F::Zahl},
    {"Diagramm", "RandUnten", "RandUnten", "RandUnten", F::Zahl},
    {"Diagramm", "FarbeAchsenkreuz", "FarbeAchsenkreuz", "FarbeAchsenkreuz", F::Text},
    {"Diagramm", "FarbeGitternetz", "FarbeGitternetz", "FarbeGitternetz", F::Text},
    {"Diagramm", "FarbeHintergrund", "FarbeHintergrund", "FarbeHintergrund", F::Text},
    {"Diagramm", "MaßstabX", "MaßstabX", "MaßstabX", F::Zahl, true},
    {"Diagramm", "MaßstabY", "MaßstabY", "MaßstabY", F::Zahl, true},
    {"Diagramm", "SkalenteilX", "SkalenteilX", "SkalenteilX", F::Zahl, true},
    {"Diagramm", "SkalenteilY", "SkalenteilY", "SkalenteilY", F::Zahl, true},
    {"Diagramm", "UrsprungX", "UrsprungX", "UrsprungX", F::Zahl},
    {"Diagramm", "UrsprungY", "UrsprungY", "UrsprungY", F::Zahl},
    {"Diagramm", "AchsenPositionX", "AchsenPositionX", "AchsenPositionX", F::Zahl},
    {"Diagramm", "AchsenPositionY", "AchsenPositionY", "AchsenPositionY", F::Zahl},
    {"Diagramm", "Datenreihe", "DatenreiheAbfragen", "DatenreiheAusDateiErstellen", F::Datenreihe},

    {"Eingabe", "Bezug", "BezugAbfragen", "BezugZuweisen", F::Bezug},
    {"Eingabe", "Nachkommastellen", "Nachkommastellen", "Nachkommastellen", F::Ganzzahl},
    {"Eingabe", "Minimum", "Minimum", "Minimum", F::Zahl},
    {"Eingabe", "Maximum", "Maximum", "Maximum", F::Zahl},
    {"Eingabe", "Intervall", "Intervall", "Intervall", F::Zahl},
    {"Eingabe", "Multiplikator", "Multiplikator", "Multiplikator", F::Zahl},

    {"Flussdiagramm", "BezugEingang1", "BezugEingang1Abfragen", "BezugEingang1Zuweisen", F::Bezug},
    {"Flussdiagramm", "BezugEingang2", "BezugEingang2Abfragen", "BezugEingang2Zuweisen", F::Bezug},
    {"Flussdiagramm", "BezugAusgang1", "BezugAusgang1Abfragen", "BezugAusgang1Zuweisen", F::Bezug},
    {"Flussdiagramm", "BezugAusgang2", "BezugAusgang2Abfragen", "BezugAusgang2Zuweisen", F::Bezug},
    {"Flussdiagramm", "FarbeHintergrund", "FarbeHintergrund", "FarbeHintergrund", F::Text},
    {"Flussdiagramm", "PfeilFarbe1", "PfeilFarbe1", "PfeilFarbe1", F::Text},
    {"Flussdiagramm", "PfeilFarbe2", "PfeilFarbe2", "PfeilFarbe2", F::Text},
    {"Flussdiagramm", "WandlerTitel", "WandlerTitel", "WandlerTitel", F::Text},
    {"Flussdiagramm", "Nachkommastellen", "Nachkommastellen", "Nachkommastellen", F::Ganzzahl},

    {"Modell", "BezugsObjekt", "BOname", "BezugZuordnen", F::Text},
    {"Modell", "FarbeHintergrund", "FarbeHintergrund", "FarbeHintergrund", F::Text},
    {"Modell", "Genauigkeit", "Genauigkeit", "Genauigkeit", F::Zahl},
    {"Modell", "Modellstruktur", "BaumZeigen", "BaumZeigen", F::Ganzzahl},
    {"Modell", "Untertitel", "Untertitel", "Untertitel", F::Ganzzahl},

    {"Pfeil", "Bezug", "BezugAbfragen", "BezugZuweisen", F::Bezug},
    {"Pfeil", "Farbe", "FarbeFüllung", "FarbeFüllung", F::Text},
    {"Pfeil", "Beschriftung", "Beschriftung", "Beschriftung", F::Text},
    {"Pfeil", "Ausrichtung", "Ausrichtung", "Ausrichtung", F::Text},
    {"Pfeil", "Breitenanpassung", "Breitenanpassung", "Breitenanpassung", F::Text, false, Ganzzahltyp::Int16},

    {"Regler", "Bezug", "BezugAbfragen", "BezugZuweisen", F::Bezug},
    {"Regler", "Minimum", "Min", "Min", F::Zahl},
    {"Regler", "Maximum", "Max", "Max", F::Zahl},
    {"Regler", "Ausrichtung", "Ausrichtung", "Ausrichtung", F::Text},

    {"Schalter", "Bezug", "BezugAbfragen", "BezugZuweisen", F::Bezug},
    {"Schalter", "Beschriftung", "Beschriftung", "Beschriftung", F::Text},
    {"Schalter", "Wert", "Wert", "Wert", F::Zahl},

    {"Simulation", "FarbeHintergrund", "FarbeHintergrund", "FarbeHintergrund", F::Text},
    {"Simulation", "AktuelleKamera", "AktuelleKamera", "AktuelleKamera", F::Ganzzahl},
    {"Simulation", "Vektor", "VektorZeile", "ErzeugeVektor", F::Vektor},

    {"Steuerung", "BezugX", "BezugXAbfragen", "BezugXZuweisen", F::Bezug},
    {"Steuerung", "BezugY", "BezugYAbfragen", "BezugYZuweisen", F::Bezug},
    {"Steuerung", "BezugZ", "BezugZAbfragen", "BezugZZuweisen", F::Bezug},

    {"Tacho", "Bezug", "BezugAbfragen", "BezugZuweisen", F::Bezug},
    {"Tacho", "Minimum", "Min", "Min", F::Zahl},
    {"Tacho", "Maximum", "Max", "Max", F::Zahl},
};

bool gleich(const QString& a, const char* b)
{
    return QAnyStringView::equal(a, QUtf8StringView(b));
}

QString member(const char* name) { return QString::fromUtf8(name); }

// The arguments a row hands to its member, or nothing when the value does not fit the form.
std::optional<QVariantList> argumente(const ElementSchlüssel& zeile, const QString& wert, bool* zuGroß)
{
    switch (zeile.form) {
    case F::Zahl: {
        const std::optional<double> zahl = alsZahl(wert, zuGroß);
        if (!zahl || (zeile.positiv && !(*zahl > 0)))
            return std::nullopt;
        return QVariantList{*zahl};
    }
    case F::Ganzzahl: {
        const std::optional<short> zahl = alsGanzzahl(wert, zuGroß);
        if (!zahl)
            return std::nullopt;
        return QVariantList{QVariant::fromValue(*zahl)};
    }
    case F::Text:
        if (zeile.ganzzahl != Ganzzahltyp::Keiner) {
            // The member would turn a number beyond its integer into 0.
            bool jenseits = false;
            alsZahl(wert, &jenseits, zeile.ganzzahl);
            if (jenseits) {
                if (zuGroß)
                    *zuGroß = true;
                return std::nullopt;
            }
        }
        return QVariantList{wert};
    case F::Bezug: {
        const QStringList t = teile(wert);
        if (t.size() < 3)
            return std::nullopt;
        return QVariantList{t[0], t[1], t[2]};
    }
    case F::Datenreihe: {
        const QStringList t = teile(wert);
        if (t.size() < 9)
            return std::nullopt;
        const std::optional<short> verbinden = alsGanzzahl(t[0], zuGroß);
        const std::optional<double> dicke = alsZahl(t[1], zuGroß);
        if (!verbinden || !dicke)
            return std::nullopt;
        QVariantList liste{QVariant::fromValue(*verbinden), *dicke};
        for (int i = 2; i < 9; ++i)
            liste.append(t[i]);
        return liste;
    }
    case F::Vektor:
        break;
    }
    return std::nullopt;
}

bool vektorLesen(KonfigurationsZiel& ziel, const QString& wert, bool* zuGroß)
{
    const QStringList t = teile(wert);
    if (t.size() < 10)
        return false;
    std::array<double, 8> zahlen{};
    for (int i = 0; i < 8; ++i) {
        const std::optional<double> zahl = alsZahl(t[i + 2], zuGroß);
        if (!zahl)
            return false;
        zahlen[i] = *zahl;
    }
    ziel.vektorErzeugen(t[0], t[1], zahlen);
    return true;
}

} // namespace

std::span<const ElementSchlüssel> elementSchlüssel() { return tabelle; }

bool elementSchlüsselLesen(KonfigurationsZiel& ziel, const QString& art,
                           const QString& schlüssel, const QString& wert,
                           ElementLeseZustand& zustand, bool* zuGroß)
{
    const ElementSchlüssel* treffer = nullptr;
    for (const ElementSchlüssel& zeile : tabelle) {
        if (gleich(art, zeile.art) && gleich(schlüssel, zeile.schlüssel)) {
            treffer = &zeile;
            break;
        }
    }
    if (!treffer)
        return false;

    if (treffer->form == F::Vektor) {
        vektorLesen(ziel, wert, zuGroß);
        return true;
    }
    const std::optional<QVariantList> args = argumente(*treffer, wert, zuGroß);
    if (!args)
        return true;

    const bool eingabe = gleich(art, "Eingabe");
    if (eingabe && treffer->form == F::Bezug)
        ziel.elementSetzen(QStringLiteral("EingabeTyp"), {QVariant::fromValue(short(0))});
    if (eingabe && gleich(schlüssel, "Intervall"))
        zustand.intervallGelesen = true;
    // Files of older versions carry both steps, Intervall first and then "Multiplikator = 1";
    // that line would clear the additive step just read, so it is passed over.
    if (eingabe && gleich(schlüssel, "Multiplikator") && zustand.intervallGelesen &&
        args->at(0).toDouble() == 1.0)
        return true;

    ziel.elementSetzen(member(treffer->setzen), *args);
    return true;
}

bool ElementEinstellungenSchreiben(const KonfigurationsZiel& ziel, int n,
                                   ZeilenSchreiber& schreiber)
{
    const ElementSicht element = ziel.element(n);
    const bool eingabe = element.art == QLatin1String("Eingabe");
    bool ok = true;
    auto abfragen = [&](const char* name, const QVariantList& args = {}) {
        bool gefunden = false;
        const QVariant wert = ziel.elementAbfragen(n, member(name), args, &gefunden);
        ok = ok && gefunden;
        return wert;
    };

    bool standardBereich = false;
    if (eingabe) {
        const QVariant bereich = abfragen("StandardBereich");
        standardBereich = bereich.toInt() != 0;
    }

    for (const ElementSchlüssel& zeile : tabelle) {
        if (!gleich(element.art, zeile.art))
            continue;
        const QString schlüssel = QString::fromUtf8(zeile.schlüssel);
        if (zeile.form == F::Datenreihe) {
            const int anzahl = abfragen("AnzahlDatenreihen").toInt();
            for (int i = 1; ok && i <= anzahl; ++i)
                schreiber.KonfigurationsZeileSchreiben(
                    schlüssel, abfragen(zeile.lesen, {QVariant::fromValue(short(i))}));
        } else if (zeile.form == F::Vektor) {
            for (const QString& vektor : ziel.vektorZeilen(element.name))
                schreiber.KonfigurationsZeileSchreiben(schlüssel, vektor);
        } else if (eingabe && zeile.form == F::Bezug && standardBereich) {
            continue;
        } else if (eingabe && gleich(schlüssel, "Intervall")) {
            // Only the step in force is written: setting one step resets the other, so writing
            // both would lose the additive step on reading.
            const QVariant intervall = abfragen("Intervall");
            const QVariant multiplikator = abfragen("Multiplikator");
            if (multiplikator.toDouble() == 1.0)
                schreiber.KonfigurationsZeileSchreiben(schlüssel, intervall);
            else
                schreiber.KonfigurationsZeileSchreiben(QStringLiteral("Multiplikator"), multiplikator);
        } else if (eingabe && gleich(schlüssel, "Multiplikator")) {
            continue;
        } else {
            schreiber.KonfigurationsZeileSchreiben(schlüssel, abfragen(zeile.lesen));
        }
        if (!ok)
            return false;
    }
    return ok;
}

} // namespace Applikation::mKonfiguration

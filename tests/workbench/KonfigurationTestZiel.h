/*
 * Implements the configuration target as an in-memory recorder, so a test can feed what the reader
 * sets straight back to the writer. Each element, variant, vector, scene object, light, camera and
 * block line is kept in plain lists. Setters always act on the element last created (`neuestes`)
 * or on the last scene object of a kind, so the reader must create before it sets. The getters
 * take 1-based numbers. Parameterless steps only append their name to `ablauf`, which lets a test
 * check their order.
 */
#pragma once
// A target that records what the configuration reader sets and hands it back to the writer, with
// the setter rules of the elements that matter for the file (bindings, data series, the two
// steps of the input element).
#include "workbench/KonfigurationsZiel.h"

#include "platform/Texte.h"
#include "platform/Zahlen.h"

#include <QMap>

namespace KonfigurationsTest {

using namespace Applikation;

// One created element: its setter values keyed by member name, its data series as joined lines,
// and every member it was asked to set, refused ones included.
struct TestElement {
    QString art, name;
    int bereich = 0;
    // Indexed by int(Kante).
    double kante[4] = {0, 0, 0, 0};
    QMap<QString, QVariant> werte;
    QStringList datenreihen;
    QStringList aufrufe; // member names in call order
    bool steuerelement = true;
};

// A variant is keyed by element name plus variant name.
struct TestVariante {
    QString element, name;
    double werte[5] = {0, 0, 0, 0, 0}; // Oben, Unten, Links, Rechts, Sichtbar
};

struct TestObjekt {
    // Defaults that stand in for an object whose file section sets none of these fields.
    QMap<ObjektFeld, QVariant> felder{{ObjektFeld::GrößePosition, QStringLiteral("Position")},
                                      {ObjektFeld::GrößeRichtung, QStringLiteral("Richtung")},
                                      {ObjektFeld::GrößeDrehwinkel, QStringLiteral("Drehwinkel")},
                                      {ObjektFeld::FarbeRot, 0},
                                      {ObjektFeld::FarbeGrün, 0},
                                      {ObjektFeld::FarbeBlau, 0}};
    QList<IndividuellerWert> individuell;
};

struct TestVektor {
    QString ansicht, objekt, größe;
    std::array<double, 8> zahlen{};
};

class TestZiel : public KonfigurationsZiel {
public:
    // Starting values of the general settings; allgemeinSetzen overwrites them one by one.
    QMap<Allgemein, QVariant> allgemein{
        {Allgemein::Rand, 150.0}, {Allgemein::Abstand, 120.0}, {Allgemein::Leistenhöhe, 1300.0},
        {Allgemein::Leistenbreite, 1600.0}, {Allgemein::Farbschema, short(4)},
        {Allgemein::Schriftart, QStringLiteral("Arial")}, {Allgemein::Schriftgröße, short(8)},
        {Allgemein::Zeitfaktor, 1.0}, {Allgemein::Iterationsintervall, 0.04},
        {Allgemein::Iterationsverfahren, QStringLiteral("Runge-Kutta")},
        {Allgemein::Iterationsmodus, QStringLiteral("Echtzeit")},
        {Allgemein::Bearbeitungsstatus, short(1)}, {Allgemein::ZuordnungenAutomatisch, short(1)},
        {Allgemein::AktuelleVariante, QString()}};
    QList<TestElement> elemente;
    QList<TestVariante> variantenListe;
    QList<TestVektor> vektoren;
    QList<TestObjekt> objekte;
    QList<std::array<double, 11>> lichter;
    QList<QMap<KameraFeld, QVariant>> kameras;
    QList<BlockZeile> modelle, zeichnungen, tabellen;
    // Lines kept for a number too large: section, variant, line.
    QList<std::tuple<Abschnitt, QString, QString>> behalten;
    QStringList ablauf;      // names of the steps the reader called, in order
    QStringList beschriftungen;
    QStringList fehler;
    QString fehlendesMember; // a member the elements lack
    QStringList unbekannteArten{QStringLiteral("Unbekannt")};
    // modellZeileHinzufügen and tabellenZeileHinzufügen refuse once their list holds this many
    // lines.
    qsizetype speicherGrenze = 1000000; // lines the model and table stores take

    void allgemeinSetzen(Allgemein s, const QVariant& w) override { allgemein[s] = w; }
    void zeileBehalten(Abschnitt a, const QString& variante, const QString& zeile) override
    {
        behalten.append({a, variante, zeile});
    }
    QVariant allgemeinWert(Allgemein s) const override { return allgemein.value(s); }

    // Fails for any kind in unbekannteArten. Otherwise the name is the kind plus one more than the
    // number of existing elements of that kind, so with two Panels already present the new one is
    // Panel3.
    bool elementErzeugen(const QString& art, int bereich) override
    {
        if (unbekannteArten.contains(art))
            return false;
        int nummer = 1;
        for (const TestElement& e : elemente)
            nummer += e.art == art;
        TestElement e;
        e.art = art;
        e.name = art + QString::number(nummer);
        e.bereich = bereich;
        // An input element starts with both steps at 1.0.
        if (art == QLatin1String("Eingabe")) {
            e.werte[QStringLiteral("Intervall")] = 1.0;
            e.werte[QStringLiteral("Multiplikator")] = 1.0;
        }
        // Standard-area elements come first in the table.
        if (bereich == 1)
            elemente.insert(anzahlStandard(), e);
        else
            elemente.append(e);
        // Before the insert, anzahlStandard() did not yet count the new element, so after it the
        // value minus one is the new element's index. With three standard elements the new one
        // goes to index 3, and anzahlStandard()-1 is 4-1 = 3.
        neuestes = bereich == 1 ? anzahlStandard() - 1 : int(elemente.size()) - 1;
        return true;
    }
    // Needs a prior successful elementErzeugen, since neuestes stays -1 until then.
    void elementKanteSetzen(Kante k, double w) override { elemente[neuestes].kante[int(k)] = w; }
    // Attaches to the newest element. A variant is created on its first key, so an unmatched key
    // still leaves an entry with all slots at 0.
    void variantenWertZuweisen(const QString& variante, const QString& schlüssel,
                               double wert) override
    {
        static const char* namen[] = {"Oben", "Unten", "Links", "Rechts", "Sichtbar"};
        const QString element = elemente[neuestes].name;
        TestVariante* v = nullptr;
        // When there are duplicates, the last match wins.
        for (TestVariante& x : variantenListe)
            if (x.element == element && x.name == variante)
                v = &x;
        if (!v) {
            variantenListe.append(TestVariante{element, variante});
            v = &variantenListe.last();
        }
        // Each of the five slot names is compared with the key via Plattform::gleichOhneGroß, and
        // the value goes into the matching slot.
        for (int i = 0; i < 5; ++i)
            if (Plattform::gleichOhneGroß(schlüssel, QLatin1String(namen[i])))
                v->werte[i] = wert;
    }
    bool elementSetzen(const QString& member, const QVariantList& args) override
    {
        TestElement& e = elemente[neuestes];
        // The call is logged before the refusal check, so a refused member still shows up in
        // aufrufe.
        e.aufrufe.append(member);
        if (member == fehlendesMember)
            return false;
        if (member == QLatin1String("DatenreiheAusDateiErstellen")) {
            QStringList t;
            for (const QVariant& a : args)
                t.append(a.toString());
            e.datenreihen.append(t.join(QLatin1Char(';')));
        } else if (member == QLatin1String("BezugZuordnen")) {
            e.werte[QStringLiteral("BOname")] = args.value(0);
        } else if (member.endsWith(QLatin1String("Zuweisen"))) {
            QString abfragen = member;
            // replace changes every occurrence of the substring, not only the suffix.
            abfragen.replace(QLatin1String("Zuweisen"), QLatin1String("Abfragen"));
            e.werte[abfragen] = args.value(0).toString() + QLatin1Char(';') +
                                args.value(1).toString() + QLatin1Char(';') +
                                args.value(2).toString();
        } else if (e.art == QLatin1String("Eingabe") && member == QLatin1String("Intervall")) {
            e.werte[member] = args.value(0);
            e.werte[QStringLiteral("Multiplikator")] = 1.0;
        } else if (e.art == QLatin1String("Eingabe") && member == QLatin1String("Multiplikator")) {
            // A zero multiplier is ignored, so the interval stays as it was.
            if (args.value(0).toDouble() != 0) {
                e.werte[member] = args.value(0);
                e.werte[QStringLiteral("Intervall")] = 0.0;
            }
        } else if (member == QLatin1String("BaumZeigen")) {
            // Stored as bool, so any nonzero integer reads back as true.
            e.werte[member] = args.value(0).toInt() != 0;
        } else {
            e.werte[member] = args.value(0);
        }
        return true;
    }
    int anzahlStandard() const override
    {
        int n = 0;
        for (const TestElement& e : elemente)
            n += e.bereich == 1;
        return n;
    }
    int anzahlElemente() const override { return int(elemente.size()); }
    // n is 1-based. The list of the returned view is always empty.
    ElementSicht element(int n) const override
    {
        const TestElement& e = elemente[n - 1];
        return ElementSicht{e.art, e.name, e.kante[0], e.kante[1], e.kante[2], e.kante[3],
                            e.steuerelement, {}};
    }
    QList<VarianteSicht> varianten(const QString& name) const override
    {
        QList<VarianteSicht> liste;
        for (const TestVariante& v : variantenListe)
            if (v.element == name)
                liste.append(VarianteSicht{v.name, short(v.werte[4]), v.werte[0], v.werte[1],
                                           v.werte[2], v.werte[3]});
        return liste;
    }
    QVariant elementAbfragen(int n, const QString& member, const QVariantList& args,
                             bool* ok) const override
    {
        const TestElement& e = elemente[n - 1];
        *ok = member != fehlendesMember;
        if (member == QLatin1String("StandardBereich"))
            return e.bereich;
        if (member == QLatin1String("AnzahlDatenreihen"))
            return int(e.datenreihen.size());
        if (member == QLatin1String("DatenreiheAbfragen"))
            return e.datenreihen.value(args.value(0).toInt() - 1);
        // A member that was never set gives an invalid QVariant.
        return e.werte.value(member);
    }

    void vektorErzeugen(const QString& objekt, const QString& größe,
                        const std::array<double, 8>& zahlen) override
    {
        // The vector belongs to the view that was created last.
        vektoren.append(TestVektor{elemente[neuestes].name, objekt, größe, zahlen});
    }
    // One line per vector of that view: object;quantity followed by its eight numbers, each
    // formatted with Plattform::CStr.
    QStringList vektorZeilen(const QString& ansicht) const override
    {
        QStringList zeilen;
        for (const TestVektor& v : vektoren) {
            if (v.ansicht != ansicht)
                continue;
            QStringList t{v.objekt, v.größe};
            for (double z : v.zahlen)
                t.append(Plattform::CStr(z));
            zeilen.append(t.join(QLatin1Char(';')));
        }
        return zeilen;
    }

    // Only Objekt, Lichtquelle and Kamera get storage. Other kinds are just logged and remembered
    // in neuesteSzenenArt.
    void objektAnlegen(const QString& art) override
    {
        ablauf.append(QStringLiteral("Anlegen ") + art);
        neuesteSzenenArt = art;
        if (art == QLatin1String("Objekt"))
            objekte.append(TestObjekt{});
        else if (art == QLatin1String("Lichtquelle"))
            lichter.append(std::array<double, 11>{});
        else if (art == QLatin1String("Kamera"))
            kameras.append(QMap<KameraFeld, QVariant>{});
    }
    // This setter and the next ones write to the last object of their kind, so the matching
    // objektAnlegen must come first.
    void objektSetzen(ObjektFeld f, const QVariant& w) override { objekte.last().felder[f] = w; }
    void dateiWertZuweisen(const IndividuellerWert& w) override
    {
        objekte.last().individuell.append(w);
    }
    void lichtSetzen(LichtFeld f, double w) override { lichter.last()[int(f)] = w; }
    void kameraSetzen(KameraFeld f, const QVariant& w) override { kameras.last()[f] = w; }
    int anzahlObjekte() const override { return int(objekte.size()); }
    QVariant objektWert(int n, ObjektFeld f) const override { return objekte[n - 1].felder.value(f); }
    QList<IndividuellerWert> individuelleWerte(int n) const override
    {
        return objekte[n - 1].individuell;
    }
    int anzahlLichtquellen() const override { return int(lichter.size()); }
    double lichtWert(int n, LichtFeld f) const override { return lichter[n - 1][int(f)]; }
    int anzahlKameras() const override { return int(kameras.size()); }
    QVariant kameraWert(int n, KameraFeld f) const override { return kameras[n - 1].value(f); }

    static bool enthält(const QList<BlockZeile>& zeilen, const QString& name)
    {
        for (const BlockZeile& z : zeilen)
            if (z.name == name)
                return true;
        return false;
    }
    bool modellVorhanden(const QString& name) const override { return enthält(modelle, name); }
    // A line with an empty model name is accepted but not stored.
    bool modellZeileHinzufügen(const QString& m, const QString& a, const QString& t) override
    {
        if (modelle.size() >= speicherGrenze)
            return false;
        if (!m.isEmpty())
            modelle.append(BlockZeile{m, a, t});
        return true;
    }
    QList<BlockZeile> modellZeilen() const override { return modelle; }
    bool zeichnungVorhanden(const QString& name) const override { return enthält(zeichnungen, name); }
    void zeichnungsZeileHinzufügen(const QString& z, const QString& s, const QString& t) override
    {
        zeichnungen.append(BlockZeile{z, s, t});
    }
    QList<BlockZeile> zeichnungsZeilen() const override { return zeichnungen; }
    bool tabellenZeileHinzufügen(const QString& t, const QString& s, const QString& w) override
    {
        if (tabellen.size() >= speicherGrenze)
            return false;
        tabellen.append(BlockZeile{t, s, w});
        return true;
    }
    QList<BlockZeile> tabellenZeilen() const override { return tabellen; }

    QString fensterTitel() const override { return QStringLiteral("Kinemora - Test"); }
    void beschriftungSetzen(const QString& t) override { beschriftungen.append(t); }
    void fehlerZeigen(const QString& t) override { fehler.append(t); }
    void allesZurücksetzen() override { ablauf.append(QStringLiteral("AllesZurücksetzen")); }
    void alleModelleNeuEinlesen() override { ablauf.append(QStringLiteral("ModelleNeuEinlesen")); }
    void alleDateiWerteAnwenden() override { ablauf.append(QStringLiteral("DateiWerteAnwenden")); }
    void alleReferenzenBestücken() override { ablauf.append(QStringLiteral("ReferenzenBestücken")); }
    void zeichnungenAktualisieren() override { ablauf.append(QStringLiteral("Zeichnungen")); }
    void menüsAktualisieren() override { ablauf.append(QStringLiteral("Menüs")); }
    void elementeAnordnen() override { ablauf.append(QStringLiteral("Anordnen")); }
    void elementeAktualisieren() override { ablauf.append(QStringLiteral("Aktualisieren")); }
    void zeitInitialisieren() override { ablauf.append(QStringLiteral("Zeit")); }

    // Index into elemente of the element created last. It is -1 until the first one.
    int neuestes = -1;
    QString neuesteSzenenArt;
};

} // namespace KonfigurationsTest

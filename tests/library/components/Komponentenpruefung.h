#pragma once
// Helpers the component tests share: a text list from literals, the log lines with a given
// start, a model's errors as one text, a check that lines stand in a log in a given order, a bag
// that logs each key it reads and writes, a table of lets with the log each leaves, and a
// component on recording children that counts its notices and is started at a given size.
#include "library/components/AufzeichnendeKinder.h"
#include "library/components/Beutel.h"
#include "library/engine/cBerechnung.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace Quindel::Pruefung {

inline QStringList zeilen(std::initializer_list<const char*> l)
{
    QStringList z;
    for (const char* s : l)
        z.append(QString::fromUtf8(s));
    return z;
}

// The lines of `log` that begin with `anfang`, in their order.
inline QStringList mitAnfang(const QStringList& log, const QString& anfang)
{
    QStringList z;
    for (const QString& s : log)
        if (s.startsWith(anfang))
            z.append(s);
    return z;
}

// A model's engine errors as one text, a line each, for a failure message.
inline QString fehler(const cBerechnung& b)
{
    QStringList l;
    for (short i = 1; i <= b.AnzahlFehler(); ++i)
        l << b.FehlerArt(i) + QLatin1Char(' ') + b.FehlerName(i) + QLatin1Char(' ') + b.FehlerText(i);
    return l.join(QLatin1Char('\n'));
}

// True when `teil` stands in `log` in this order (other lines between them allowed).
inline ::testing::AssertionResult folge(const QStringList& log, const QStringList& teil)
{
    qsizetype i = 0;
    for (const QString& t : teil) {
        while (i < log.size() && log[i] != t)
            ++i;
        if (i == log.size())
            return ::testing::AssertionFailure() << "fehlt: " << t.toStdString() << "\n" << log.join(u'\n').toStdString();
        ++i;
    }
    return ::testing::AssertionSuccess();
}

// A bag that logs every key it reads and writes, each after the prefix given for reads or writes.
class AufzeichnenderBeutel : public Beutel {
public:
    AufzeichnenderBeutel(Plattform::Eigenschaftsbeutel& b, QStringList& log, QString vorLesen = {},
                         QString vorSchreiben = {})
        : Beutel(b), log_(log), vorLesen_(std::move(vorLesen)), vorSchreiben_(std::move(vorSchreiben))
    {
    }
    QVariant lesen(const QString& k, const QVariant& s) const override
    {
        log_.append(vorLesen_ + k);
        return Beutel::lesen(k, s);
    }
    void schreiben(const QString& k, const QVariant& w, const QVariant& s) override
    {
        log_.append(vorSchreiben_ + k);
        Beutel::schreiben(k, w, s);
    }

private:
    QStringList& log_;
    QString vorLesen_;
    QString vorSchreiben_;
};

// Component K whose steps only write "Schritt" and their name to the children's log, so that a
// let's log shows the steps it names; the layout step and the steps in `laufen` also run, and the
// layout writes "angeordnet". Each change notice writes "Geändert" and the property's name.
template <typename K>
class Schrittprotokoll : public K {
public:
    explicit Schrittprotokoll(AufzeichnenderBausatz& b, QStringList laufen = {})
        : K(b), log_(b.protokoll()), laufen_(std::move(laufen))
    {
        this->EigenschaftGeändert.verbinden([this](const QString& n) { log_->append(QStringLiteral("Geändert ") + n); });
    }

protected:
    void schrittAusführen(const QString& s) override
    {
        log_->append(QStringLiteral("Schritt ") + s);
        if (s == QLatin1String("Anordnen") || laufen_.contains(s))
            K::schrittAusführen(s);
    }
    void anordnen() override { log_->append(QStringLiteral("angeordnet")); }

private:
    std::shared_ptr<QStringList> log_;
    QStringList laufen_;
};

// A let of a property and the whole log it leaves on a fresh instance.
struct Letfall {
    const char* name;
    QVariant wert;
    QStringList erwartet;
};

// A let of a property that only lays out: the layout step, then the notice.
inline Letfall anordnenderLet(const char* name)
{
    return Letfall{name, 0, QStringList{QStringLiteral("Schritt Anordnen"), QStringLiteral("angeordnet"),
                                        QStringLiteral("Geändert ") + QString::fromUtf8(name)}};
}

// The lets of the model element's two switches (not signalled) and the view's three iteration
// settings, alike in every component with one view.
inline std::vector<Letfall> rechnungLets()
{
    return {
        {"ErforderlicheAutomatisch", 0, zeilen({"Modell.ErforderlicheAutomatisch := 0"})},
        {"ZuordnungenAutomatisch", 0, zeilen({"Modell.ZuordnungenAutomatisch := 0"})},
        {"IterationsIntervall", 0.5, zeilen({"Simulation.IterationsIntervall := 0,5", "Geändert IterationsIntervall"})},
        {"IterationsModus", 1, zeilen({"Simulation.IterationsModus := 1", "Geändert IterationsModus"})},
        {"IterationsVerfahren", 0, zeilen({"Simulation.IterationsVerfahren := 0", "Geändert IterationsVerfahren"})},
    };
}

// The lets of the view's, the diagram's and the model element's members and of the diagram file,
// alike in every component with the frame's elements.
inline std::vector<Letfall> elementLets()
{
    std::vector<Letfall> f;
    for (const char* n : {"SimulationAnzeigen", "SimulationAnzeigenReal", "SimulationLeiste", "SimulationAuswahl",
                          "SimulationÄnderungReal", "DiagrammAnzeigen", "DiagrammAnzeigenReal", "DiagrammLeiste",
                          "DiagrammAuswahl", "DiagrammÄnderungReal"})
        f.push_back(anordnenderLet(n));
    f.push_back({"DiagrammDatei", "a.ddr", zeilen({"Schritt DiagrammDateiSetzen", "Geändert DiagrammDatei"})});
    for (const char* n : {"ModellAnzeigen", "ModellAnzeigenReal", "ModellLeiste", "ModellÄnderungReal"})
        f.push_back(anordnenderLet(n));
    return f;
}

// The lets of the output row, the folder `ordner`, the colour scheme and AktualisierungAussetzen,
// alike in every component with the frame's elements.
inline std::vector<Letfall> ausgabeUndSchlussLets(const QString& ordner)
{
    std::vector<Letfall> f;
    for (const char* n : {"AusgabeAnzeigen", "AusgabeAnzeigenReal", "AusgabeLeiste", "AusgabeÄnderungReal"})
        f.push_back(anordnenderLet(n));
    f.push_back({"AusgabeGröße", "Zeit", zeilen({"Schritt AusgabeListenFüllen", "Geändert AusgabeGröße"})});
    f.push_back({"AusgabeTeil", "x", zeilen({"Schritt AusgabeListenFüllen", "Geändert AusgabeTeil"})});
    f.push_back({"Pfad", ordner, zeilen({"Schritt ModellLaden", "Geändert Pfad"})});
    f.push_back({"FarbSchema", 2, zeilen({"Schritt FarbschemaSetzen", "Geändert FarbSchema"})});
    f.push_back({"AktualisierungAussetzen", false,
                 zeilen({"Schritt Anordnen", "angeordnet", "Geändert AktualisierungAussetzen"})});
    return f;
}

// The let tables one after the other.
inline std::vector<Letfall> verketten(std::initializer_list<std::vector<Letfall>> teile)
{
    std::vector<Letfall> f;
    for (const auto& t : teile)
        f.insert(f.end(), t.begin(), t.end());
    return f;
}

// Each let, on its own fresh P over recording children, leaves exactly its log.
template <typename P>
void letsPrüfen(const std::vector<Letfall>& fälle)
{
    for (const Letfall& f : fälle) {
        AufzeichnenderBausatz b;
        P k(b);
        k.setEigenschaft(QString::fromUtf8(f.name), f.wert);
        EXPECT_EQ(*b.protokoll(), f.erwartet) << f.name;
    }
}

// A child's member and the value a layout must give it.
struct Lage {
    const char* kind;
    const char* glied;
    float wert;
};

// Component K on the recording kit B: the start notices are counted, the changed properties
// listed; the children's calls stand in log().
template <typename K, typename B = AufzeichnenderBausatz>
struct Komponentenaufbau {
    B b;
    K k{b};
    int gemeldet = 0;
    QStringList geändert;
    Komponentenaufbau()
    {
        k.StartprozedurAbgeschlossen.verbinden([this] { ++gemeldet; });
        k.EigenschaftGeändert.verbinden([this](const QString& n) { geändert.append(n); });
    }
    QStringList& log() { return *b.protokoll(); }
    AufzeichnendesKind& kind(const char* n) { return *b.kind(QString::fromUtf8(n)); }
    QVariant wert(const char* n, const char* glied) { return kind(n).wert(QString::fromUtf8(glied)); }
    // A placement in twips, in the single precision the children store it in.
    float maß(const char* n, const char* glied) { return wert(n, glied).toFloat(); }
    bool sichtbar(const char* n) { return wert(n, "Visible").toBool(); }
    QString liste() { return wert("Panel", "SchalterListe").toString(); }
    // The logo and the output field get the form's sizes; the instance is started at the inner
    // size, then the log and the changed properties are emptied.
    void starten(double breite, double höhe)
    {
        kind("Logo").vorgeben(QStringLiteral("Width"), 1575);
        kind("Logo").vorgeben(QStringLiteral("Height"), 1215);
        kind("Ausgabe").vorgeben(QStringLiteral("Height"), 255);
        k.setInnenmaß(breite, höhe);
        k.Initialize();
        k.InitProperties();
        log().clear();
        geändert.clear();
    }
    // Every child's member holds its value, compared in single precision.
    void lagenPrüfen(const std::vector<Lage>& soll)
    {
        for (const Lage& l : soll)
            EXPECT_FLOAT_EQ(maß(l.kind, l.glied), l.wert) << l.kind << "." << l.glied;
    }
    // The children `gezeigt` are shown after a layout, and the wait frame is hidden again.
    void gezeigtPrüfen(std::initializer_list<const char*> gezeigt)
    {
        for (const char* n : gezeigt)
            EXPECT_TRUE(sichtbar(n)) << n;
        EXPECT_FALSE(sichtbar("MomentFenster"));
    }
    // Repaints stand in the log as "Neuzeichnen".
    void neuzeichnenAufzeichnen()
    {
        k.Neuzeichnen = [this] { log().append(QStringLiteral("Neuzeichnen")); };
    }
};

} // namespace Quindel::Pruefung

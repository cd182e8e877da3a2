// Time step: brings intermediate quantities and branches up to date, evaluates the rates of
// change and integrates the state quantities by Euler-Cauchy or classical Runge-Kutta. All
// results of one pass go to stage copy 1 first and take effect together, so the order of the
// quantities in the list never changes a result.
//
// Each routine runs the compiled step program while one is active (block copies in the value
// store, compiled instruction blocks) and the general evaluator otherwise. When the program is
// given up inside a loop (an error handler changed the model), the loop goes on generally
// from the next element, and so does the rest of the step.
#include "engine/cBerechnung.h"

#include "platform/Zahlen.h"
#include "stores/mDefinitionen.h"

namespace Applikation {

namespace {

// Some library routines (reading a model runs several) leave the upper halves of the AVX
// registers in use. The step's arithmetic and libm's pow then run several times slower on
// many x86 processors until vzeroupper clears them; it costs about one cycle.
inline void vektorregisterFreigeben()
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        asm volatile("vzeroupper");
#endif
}

} // namespace

void cBerechnung::Zeitschritt(double dt)
{
    // The setting is read at every call; comparing with ready texts checks the length first.
    static const QString euler = QStringLiteral("Euler-Cauchy");
    static const QString rungeKutta = QStringLiteral("Runge-Kutta");
    const QString& verfahren = mDefinitionen::Iterationsverfahren;
    const bool istEuler = verfahren == euler;
    if (!istEuler && verfahren != rungeKutta)
        return;
    vektorregisterFreigeben();
    // A step entered from an error handler runs wholly on the general path, and so does the
    // rest of the step it interrupted.
    if (SchrittTiefe_ > 0)
        ProgrammAufgeben();
    else
        ProgrammPrüfen();
    ++SchrittTiefe_;
    if (istEuler)
        EulerCauchySchritt(dt);
    else
        RungeKuttaSchritt(dt);
    --SchrittTiefe_;
    if (SchrittTiefe_ == 0 && Programm_ && Programm_->Aufgegeben)
        Programm_.reset();
}

void cBerechnung::EulerCauchySchritt(double dt)
{
    ZwischengrößenAktualisieren();
    ÄnderungenIntegrieren(dt);
    ZwischengrößenAktualisieren();
}

void cBerechnung::RungeKuttaSchritt(double dt)
{
    const double h = dt / 2.0;
    ZwischengrößenAktualisieren();
    AlleKopienErzeugen(2);
    ZustandsKopienErzeugen(1);

    ÄnderungsratenBerechnen(1);
    ÄnderungsratenAnwenden(1, 1, h);
    ZustandsKopienZurücklesen(1);
    ZwischengrößenAktualisieren();

    ÄnderungsratenBerechnen(2);
    AlleKopienKopieren(2, 1);
    ÄnderungsratenAnwenden(2, 1, h);
    AlleKopienZurücklesen(2);
    ZustandsKopienZurücklesen(1);
    ZwischengrößenAktualisieren();

    ÄnderungsratenBerechnen(3);
    AlleKopienKopieren(2, 1);
    ÄnderungsratenAnwenden(3, 1, dt);
    AlleKopienZurücklesen(2);
    ZustandsKopienZurücklesen(1);
    ZwischengrößenAktualisieren();

    ÄnderungsratenBerechnen(4);
    RungeKuttaMittelBilden();
    AlleKopienKopieren(2, 1);
    ÄnderungsratenAnwenden(5, 1, dt);
    AlleKopienZurücklesen(2);
    ZustandsKopienZurücklesen(1);
    ZwischengrößenAktualisieren();
}

void cBerechnung::ZwischengrößenAktualisieren(short ab, bool nurVerzweigung)
{
    if (ab == 1 && !nurVerzweigung && programmAktiv()) {
        Schrittprogramm& p = *Programm_;
        p.SichtBilden();
        const Schrittbefehl* halt = nullptr;
        if (BefehleAusführen(p.Durchgang.data(), p.Durchgang.data() + p.Durchgang.size(), 1, 0.0, &halt)) {
            p.Kopieren(p.C1, p.X, 0, p.ZwischenEnde);
            return;
        }
        // Given up at quantity halt->Nummer: after its formula or table only its branch part is
        // left; after a branch the next quantity follows.
        ab = static_cast<short>(halt->Nummer);
        nurVerzweigung = halt->Code != Schrittprogramm::ALLG_VERZWEIGUNG;
        if (!nurVerzweigung)
            ++ab;
    }
    const short anzahl = AnzahlGrößen();
    for (int i = ab; i <= anzahl; ++i) {
        cGröße* g = größeNr(i);
        if (!g)
            continue;
        if (nurVerzweigung && i == ab) {
            // The first part of this quantity ran on the program.
        } else if (g->Typ == cGröße::Zwischengröße) {
            if (g->ZwischengrößenVariante == cGröße::VarianteFormel)
                FormelBerechnen(i, 1);
            else if (g->ZwischengrößenVariante == cGröße::VarianteTabelle)
                TabellenwertBerechnen(i, 1);
        }
        // Typ is read again: an error handler may have run in between.
        g = größeNr(i);
        if (g && g->Typ == cGröße::Verzweigung)
            VerzweigungBerechnen(i, 1);
    }
    // Nothing in this loop reports errors, so the list cannot change underneath it.
    for (const auto& g : Größen_)
        if (g && (g->Typ == cGröße::Zwischengröße || g->Typ == cGröße::Verzweigung))
            g->KopieZurücklesen(1);
}

void cBerechnung::ÄnderungenIntegrieren(double h)
{
    ZustandsKopienErzeugen(1);
    short j = 1;
    if (programmAktiv()) {
        const Schrittprogramm& p = *Programm_;
        const short anzahl = AnzahlÄnderungen();
        for (; j <= anzahl; ++j) {
            const Schrittbefehl* raten = p.Raten.data();
            const Schrittbefehl* halt = nullptr;
            if (!BefehleAusführen(raten + p.RatenAnfang[j - 1], raten + p.RatenAnfang[j], 1, 0.0, &halt)) {
                ÄnderungsrateAnwenden(j, h, 1, 1);
                ++j;
                break;
            }
            const Schrittbefehl* anwenden = p.Anwenden.data() + (j - 1);
            if (!BefehleAusführen(anwenden, anwenden + 1, 1, h, &halt)) {
                ++j;
                break;
            }
        }
    }
    for (; j <= AnzahlÄnderungen(); ++j) {
        ÄnderungsrateBerechnen(j, 1);
        ÄnderungsrateAnwenden(j, h, 1, 1);
    }
    ZustandsKopienZurücklesen(1);
}

// Stage copies 1 and 2 of the program's quantities are blocks of the store: copying a stage
// of all quantities, or of all states, is one block copy (a scalar owns one slot, so it
// moves x only, as KopieErzeugen does).
void cBerechnung::ZustandsKopienErzeugen(short n)
{
    if (programmAktiv() && (n == 1 || n == 2)) {
        Schrittprogramm& p = *Programm_;
        p.Kopieren(p.X, n == 1 ? p.C1 : p.C2, p.ZustandAnfang, p.ZustandEnde);
        return;
    }
    for (const auto& g : Größen_)
        if (g->Typ == cGröße::Zustand)
            g->KopieErzeugen(n);
}

void cBerechnung::ZustandsKopienZurücklesen(short n)
{
    if (programmAktiv() && (n == 1 || n == 2)) {
        Schrittprogramm& p = *Programm_;
        p.Kopieren(n == 1 ? p.C1 : p.C2, p.X, p.ZustandAnfang, p.ZustandEnde);
        return;
    }
    for (const auto& g : Größen_)
        if (g->Typ == cGröße::Zustand)
            g->KopieZurücklesen(n);
}

void cBerechnung::AlleKopienErzeugen(short n)
{
    if (programmAktiv() && (n == 1 || n == 2)) {
        Schrittprogramm& p = *Programm_;
        p.Kopieren(p.X, n == 1 ? p.C1 : p.C2, 0, p.AnzahlSlots);
        return;
    }
    for (const auto& g : Größen_)
        g->KopieErzeugen(n);
}

void cBerechnung::AlleKopienZurücklesen(short n)
{
    if (programmAktiv() && (n == 1 || n == 2)) {
        Schrittprogramm& p = *Programm_;
        p.Kopieren(n == 1 ? p.C1 : p.C2, p.X, 0, p.AnzahlSlots);
        return;
    }
    for (const auto& g : Größen_)
        g->KopieZurücklesen(n);
}

void cBerechnung::AlleKopienKopieren(short a, short b)
{
    if (programmAktiv() && a == 2 && b == 1) {
        Schrittprogramm& p = *Programm_;
        p.Kopieren(p.C2, p.C1, 0, p.AnzahlSlots);
        return;
    }
    for (const auto& g : Größen_)
        g->KopieKopieren(a, b);
}

void cBerechnung::ÄnderungsratenBerechnen(short n, short ab)
{
    if (ab == 1 && n >= 1 && n <= 5 && programmAktiv()) {
        const Schrittprogramm& p = *Programm_;
        const Schrittbefehl* halt = nullptr;
        if (BefehleAusführen(p.Raten.data(), p.Raten.data() + p.Raten.size(), n, 0.0, &halt))
            return;
        ab = static_cast<short>(halt->Nummer + 1);
    }
    for (int j = ab; j <= AnzahlÄnderungen(); ++j)
        ÄnderungsrateBerechnen(j, n);
}

void cBerechnung::ÄnderungsratenAnwenden(short r, short s, double h, short ab)
{
    if (ab == 1 && s == 1 && r >= 1 && r <= 5 && programmAktiv()) {
        const Schrittprogramm& p = *Programm_;
        const Schrittbefehl* halt = nullptr;
        if (BefehleAusführen(p.Anwenden.data(), p.Anwenden.data() + p.Anwenden.size(), r, h, &halt))
            return;
        ab = static_cast<short>(halt->Nummer + 1);
    }
    for (int j = ab; j <= AnzahlÄnderungen(); ++j)
        ÄnderungsrateAnwenden(j, h, r, s);
}

void cBerechnung::RungeKuttaMittelBilden()
{
    if (programmAktiv()) {
        // The same sums as RungeKuttaMittel, on the store.
        Schrittprogramm& p = *Programm_;
        double* w = p.Werte.data();
        for (int j = 1; j <= p.AnzahlRaten; ++j) {
            const int k1 = p.rate(1, j), k2 = p.rate(2, j), k3 = p.rate(3, j), k4 = p.rate(4, j), k5 = p.rate(5, j);
            const int art = p.art(1, j);
            const int breite = art == 1 ? 3 : 1;
            for (int c = 0; c < breite; ++c)
                w[k5 + c] = ((2.0 * w[k2 + c] + w[k1 + c]) + 2.0 * w[k3 + c] + w[k4 + c]) / 6.0;
            p.art(5, j) = art;
        }
        return;
    }
    for (int j = 1; j <= AnzahlÄnderungen(); ++j)
        RungeKuttaMittel(j);
}

void cBerechnung::ÄnderungsrateAnwenden(short j, double h, short r, short s)
{
    const cÄnderung* rate = änderungNr(j);
    if (!rate)
        return;
    const short e = rate->Zustandsnummer;
    cGröße* zustand = e > 0 ? größeNr(e) : nullptr;
    if (!zustand)
        return;
    if (zustand->istSkalar()) {
        if (rate->KopieV(r) == 2) {
            zustand->setKopieX(s, rate->KopieX(r) * h + zustand->KopieX(s));
        } else {
            FehlerMelden(cGröße::Typwort(zustand->Typ), zustand->Name,
                         QStringLiteral("ist ein Skalar, die Änderungsrate `") + rate->Name
                             + QStringLiteral("´ ergibt aber einen Vektor"),
                         1, e);
        }
        return;
    }
    if (rate->KopieV(r) == 1) {
        zustand->setKopieX(s, rate->KopieX(r) * h + zustand->KopieX(s));
        zustand->setKopieY(s, rate->KopieY(r) * h + zustand->KopieY(s));
        zustand->setKopieZ(s, rate->KopieZ(r) * h + zustand->KopieZ(s));
    } else {
        const double d = rate->KopieX(r) * h;
        zustand->setKopieX(s, d + zustand->KopieX(s));
        zustand->setKopieY(s, d + zustand->KopieY(s));
        zustand->setKopieZ(s, d + zustand->KopieZ(s));
    }
}

void cBerechnung::RungeKuttaMittel(short j)
{
    cÄnderung* r = änderungNr(j);
    if (!r)
        return;
    r->setKopieX(5, ((2.0 * r->KopieX(2) + r->KopieX(1)) + 2.0 * r->KopieX(3) + r->KopieX(4)) / 6.0);
    r->setKopieV(5, r->KopieV(1));
    if (r->KopieV(1) == 1) {
        r->setKopieY(5, ((2.0 * r->KopieY(2) + r->KopieY(1)) + 2.0 * r->KopieY(3) + r->KopieY(4)) / 6.0);
        r->setKopieZ(5, ((2.0 * r->KopieZ(2) + r->KopieZ(1)) + 2.0 * r->KopieZ(3) + r->KopieZ(4)) / 6.0);
    }
}

void cBerechnung::TabellenwertBerechnen(short i, short n)
{
    cGröße* g = größeNr(i);
    if (!g)
        return;
    const cGröße* e = g->bezüge().TabellenGrößenNummer >= 1 ? größeNr(g->bezüge().TabellenGrößenNummer) : nullptr;
    if (!e) {
        FehlerMelden(QStringLiteral("Zwischengröße"), g->Name,
                     QStringLiteral("referiert die unbekannte Größe `") + g->bezüge().TabellenGröße + QStringLiteral("´"), 1, i);
        return;
    }
    g->setKopieX(n, g->TabellenWert(e->x() * e->Einheitenfaktor()));
    if (g->istSkalar())
        return;
    g->setKopieY(n, g->TabellenWert(e->y() * e->Einheitenfaktor()));
    g->setKopieZ(n, g->TabellenWert(e->z() * e->Einheitenfaktor()));
}

void cBerechnung::VerzweigungBerechnen(short i, short n)
{
    cGröße* g = größeNr(i);
    if (!g)
        return;
    const double A = OperandWert(g->bezüge().ArgumentNummer1, g->bezüge().ArgumentTeil1).x;
    const double B = OperandWert(g->bezüge().ArgumentNummer2, g->bezüge().ArgumentTeil2).x;
    bool gilt = false;
    switch (g->bezüge().Vergleich) {
    case 0: gilt = A == B; break;
    case 1: gilt = A != B; break;
    case 2: gilt = A > B; break;
    case 3: gilt = A < B; break;
    case 4: gilt = A >= B; break;
    case 5: gilt = A <= B; break;
    default: gilt = false; break;
    }
    const double nummer = gilt ? g->bezüge().VerweisNummer1 : g->bezüge().VerweisNummer2;
    const short teil = gilt ? g->bezüge().VerweisTeil1 : g->bezüge().VerweisTeil2;
    const Raumvektor V = OperandWert(nummer, teil);
    bool skalar = false;
    if (nummer >= 1.0 && teil >= 0) {
        const cGröße* q = größeNr(static_cast<int>(Plattform::rundeGerade(nummer)));
        skalar = q && q->istSkalar();
    }
    g->setKopieX(n, V.x);
    if (!skalar) {
        g->setKopieY(n, V.y);
        g->setKopieZ(n, V.z);
    }
}

} // namespace Applikation

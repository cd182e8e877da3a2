// Reading the model file: the chapter reader, the line reader, the load of the whole model
// with the ties between its elements, and the model tree.
#include "library/engine/cBerechnung.h"

#include "engine/Modellfelder.h"
#include "engine/Wartezeilen.h"
#include "library/engine/mBerechnung.h"
#include "platform/Ordnerdatei.h"
#include "platform/Texte.h"
#include "platform/Temporaerdateien.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <algorithm>
#include <cmath>

namespace Quindel {

namespace {

// A keyword line that cannot be evaluated: it ends with the "Modell" error.
struct Syntaxfehler {};
// The load cannot go on; it ends with the "Datei" error.
struct Ladefehler {};

// Same NUL-separated key as in the compiler: sub-model name, NUL, text.
QString schlüssel(const QString& modell, const QString& text)
{
    return modell + QChar(0) + text;
}

// Any field that does not parse, or is not finite, throws Syntaxfehler. ModellZeileAuswerten
// catches it and keeps the line as written.
double zahl(const QString& feld)
{
    bool ok = false;
    const double wert = Plattform::CDbl(feld, &ok);
    if (!ok || !std::isfinite(wert))
        throw Syntaxfehler{};
    return wert;
}

// A start value in the file's unit, held in SI units.
double geteilt(const QString& feld, double siFaktor)
{
    // The read value is divided by the SI factor. For example, a field of 5 with factor 1000 gives
    // 0.005. A zero factor or a non-finite quotient throws Syntaxfehler.
    const double wert = zahl(feld);
    if (siFaktor == 0.0)
        throw Syntaxfehler{};
    const double quotient = wert / siFaktor;
    if (!std::isfinite(quotient))
        throw Syntaxfehler{};
    return quotient;
}

// An empty field leaves the target at its current value; a non-empty field that does not parse
// throws.
void zahlWennGegeben(const QString& feld, double& ziel)
{
    if (!feld.isEmpty())
        ziel = zahl(feld);
}

QString aufbereitet(const QString& feld)
{
    return mBerechnung::FormelTextAufbereiten(feld);
}

enum class Zeilenart { Nullpunkt, Zustand, Parameter, Verzweigung, Zwischengröße, Referenz, Änderung, Zuordnung,
                       Unbekannt };

// The caller passes the keyword already in lower case. Several words map to one kind; for example
// "rate", "änderung" and "änderungsrate" all give Änderung.
Zeilenart artAusWort(const QString& klein)
{
    static const struct {
        const char16_t* wort;
        Zeilenart art;
    } tabelle[] = {
        {u"nullpunkt", Zeilenart::Nullpunkt},         {u"zustandsgröße", Zeilenart::Zustand},
        {u"zustand", Zeilenart::Zustand},             {u"exogenegröße", Zeilenart::Parameter},
        {u"konstante", Zeilenart::Parameter},         {u"parameter", Zeilenart::Parameter},
        {u"verzweigung", Zeilenart::Verzweigung},     {u"entscheidung", Zeilenart::Verzweigung},
        {u"zwischengröße", Zeilenart::Zwischengröße}, {u"referenz", Zeilenart::Referenz},
        {u"rate", Zeilenart::Änderung},               {u"änderung", Zeilenart::Änderung},
        {u"änderungsrate", Zeilenart::Änderung},      {u"zuordnung", Zeilenart::Zuordnung},
    };
    for (const auto& e : tabelle)
        if (klein == QStringView(e.wort))
            return e.art;
    return Zeilenart::Unbekannt;
}

const QString TextVektorSkalar = QStringLiteral("ist nicht als Vektor oder Skalar gekennzeichnet");

} // namespace

// The lines of the file and, per chapter name, the runs of lines (first, end) that follow its
// chapter lines.
struct cBerechnung::Modelltext {
    // Set before the file is read, so one Modelltext reads its file at most once, even when that
    // read yields nothing.
    bool gelesen = false;
    QStringList zeilen;
    // A chapter name may head several places in the file. Each place adds one half-open run, and
    // the runs are kept in file order.
    QHash<QString, std::vector<std::pair<int, int>>> läufe;

    // Only lines whose first character is '[' end a run. Lines before the first chapter line
    // belong to no chapter. For example, the lines "[A]", "x", "[B]", "y" give A: (1, 2) and B:
    // (3, 4). A '[' line that does not close with ']' after trimming ends the current run and
    // starts none.
    void gliedern()
    {
        QString kapitel;
        int anfang = -1;
        const auto abschließen = [&](int ende) {
            if (anfang >= 0)
                läufe[kapitel].emplace_back(anfang, ende);
        };
        for (int i = 0; i < zeilen.size(); ++i) {
            const QString& z = zeilen[i];
            if (!z.startsWith(QLatin1Char('[')))
                continue;
            abschließen(i);
            const QString t = Plattform::ohneRandBlanks(z);
            if (t.size() >= 2 && t.endsWith(QLatin1Char(']'))) {
                kapitel = t.mid(1, t.size() - 2);
                anfang = i + 1;
            } else {
                anfang = -1;
            }
        }
        abschließen(static_cast<int>(zeilen.size()));
    }
};

// ---- The whole model ---------------------------------------------------------------------------

void cBerechnung::ModellDateiEinlesen()
{
    // A load started from an error event of this load, or of a compile, check or step, would
    // pull the lists away from under it.
    if (ModellDatei_.isEmpty() || HauptModellName_.isEmpty() || Modelltext_ || Beschäftigt_ != 0)
        return;
    // Held in an optional so that it can be released before FehlerEintragen and before
    // ModellVerknüpfungEntfernen, which reads the model again and would otherwise be stopped by
    // the busy check above.
    std::optional<Beschäftigung> beschäftigt;
    beschäftigt.emplace(Beschäftigt_);
    KorrekturNötig_ = 0;
    DoppelterLink_ = 0;
    ModellPaarVon_.clear();
    ModellPaarNach_.clear();
    ModellPaarIndex_.clear();
    TeilModelle_.clear();
    TeilModellIndex_.clear();
    // The main model is appended right after the lists are cleared, so it is sub-model 0 and the
    // first chapter read.
    TeilModellAnhängen(HauptModellName_);
    Größen_.clear();
    Änderungen_.clear();
    Zuordnungen_.clear();
    BehalteneZeilen_.clear();
    Ratenzeilen_.clear();
    Zuordnungszeilen_.clear();
    NamenIndexGültig_ = false;
    // The lines of the load are not needed once it is over, however it ends.
    struct Freigeben {
        cBerechnung& b;
        ~Freigeben()
        {
            b.Ratenzeilen_ = {};
            b.Zuordnungszeilen_ = {};
        }
    } freigeben{*this};

    // Every KapitelEinlesen of this load shares this single read of the file. Modelltext_ is reset
    // before each return, because it points at this local.
    Modelltext text;
    Modelltext_ = &text;
    try {
        // Link lines append sub-models while the list is walked: each is read once, breadth first.
        for (std::size_t i = 0; i < TeilModelle_.size(); ++i)
            KapitelEinlesen(QString(TeilModelle_[i]));
        AktuellesTeilModell_ = HauptModellName_;
        ModellBaumAufbauen();
        // Rates are resolved first. The names of rates still waiting are handed on, so that
        // mappings aimed at them are kept rather than deleted.
        ZuordnungenAuflösen(ÄnderungenAuflösen());
        EindeutigkeitPrüfen();
    } catch (const Ladefehler&) {
        Modelltext_ = nullptr;
        beschäftigt.reset();
        FehlerEintragen(QStringLiteral("Datei"), ModellDatei_, QStringLiteral("konnte nicht verarbeitet werden"), 0,
                        0);
        return;
    }
    Modelltext_ = nullptr;
    beschäftigt.reset();
    NamenIndexGültig_ = false;
    // Removing the second links writes the model and reads it again: the load is over by now.
    if (DoppelterLink_ != 0) {
        ModellVerknüpfungEntfernen(QString());
        KorrekturNötig_ = -1;
    }
}

// A known name is ignored, so a sub-model linked from several places is read only once. The limit
// is checked before the push, so the list never exceeds MaxAnzahl.
void cBerechnung::TeilModellAnhängen(const QString& name)
{
    if (TeilModellIndex_.contains(name))
        return;
    if (TeilModelle_.size() >= static_cast<std::size_t>(MaxAnzahl)) {
        FehlerEintragen(QStringLiteral("Modell"), HauptModellName_,
                        QStringLiteral("bindet mehr als 32767 Teilmodelle ein"), 0, 0);
        throw Ladefehler{};
    }
    TeilModellIndex_.insert(name, static_cast<int>(TeilModelle_.size()));
    TeilModelle_.push_back(name);
}

// ---- Chapters ------------------------------------------------------------------------------------

void cBerechnung::KapitelEinlesen(const QString& N)
{
    if (N.isEmpty() || ModellDatei_.isEmpty())
        return;
    if (Pfad_.isEmpty())
        setPfad(mBerechnung::Bibliotheksordner() + QStringLiteral("/Standard"));
    Modelltext eigener;
    // During a load the shared text is used; a call outside a load reads the file into its own
    // text.
    Modelltext& text = Modelltext_ ? *Modelltext_ : eigener;
    if (!text.gelesen) {
        text.gelesen = true;
        // A working file, if set, is read in place of the model file.
        const QString pfad = ArbeitsDatei_.isEmpty() ? DateiImPfad(ModellDatei_) : ArbeitsDatei_;
        if (pfad.isEmpty())
            return;
        if (!mBerechnung::DateiVorhanden(pfad)) {
            // A missing model file is created with its header; one that cannot be created
            // yields no lines.
            Plattform::Textdatei::schreiben(pfad, {QStringLiteral("'Kinemora"),
                                                   QStringLiteral("'--------------------"),
                                                   QStringLiteral("'Modelldatei"), QString()});
            return;
        }
        // A non-empty result from lesen is an error text and ends the load.
        if (!Plattform::Textdatei::lesen(pfad, text.zeilen).isEmpty())
            throw Ladefehler{};
        text.gliedern();
    }
    const auto it = text.läufe.constFind(N);
    if (it == text.läufe.cend())
        return;
    // Line numbers are 1-based and capped at MaxAnzahl, so they fit a short.
    for (const auto& [anfang, ende] : *it)
        for (int i = anfang; i < ende; ++i)
            ModellZeileAuswerten(text.zeilen[i], static_cast<short>(std::min(i + 1, MaxAnzahl)), N);
}

QString cBerechnung::DateiImPfad(const QString& name)
{
    QString fehler;
    const QString pfad = Plattform::dateiImOrdner(Pfad_, name, &fehler);
    if (pfad.isEmpty()) {
        // A trailing period is dropped from the platform's message before it is recorded. On
        // failure the empty path is returned.
        if (fehler.endsWith(QLatin1Char('.')))
            fehler.chop(1);
        FehlerEintragen(QStringLiteral("Datei"), name, fehler, 0, 0);
    }
    return pfad;
}

QString cBerechnung::ArbeitsDateiAnlegen() const
{
    return Plattform::Temporärdateien::anlegen(QStringLiteral("~mod"));
}

// ---- Elements ------------------------------------------------------------------------------------

// Appends a new element of sub-model M, read from line n, to its list. A full list ends the
// load with a record that names what the sub-model holds too many of.
template <typename Element>
Element* cBerechnung::neuesElement(std::vector<std::unique_ptr<Element>>& liste, const QString& M, short n,
                                   const QString& mehrzahl)
{
    // The limit is checked before the push, so a list never holds more than MaxAnzahl elements.
    // The new element carries its sub-model and file line.
    if (liste.size() >= static_cast<std::size_t>(MaxAnzahl)) {
        FehlerEintragen(QStringLiteral("Modell"), M, QStringLiteral("enthält mehr als 32767 ") + mehrzahl, 0, 0);
        throw Ladefehler{};
    }
    liste.push_back(std::make_unique<Element>());
    Element* e = liste.back().get();
    e->TeilModellName = M;
    e->DateiZeile = n;
    return e;
}

cGröße* cBerechnung::neueGröße(const QString& M, short n)
{
    return neuesElement(Größen_, M, n, QStringLiteral("Größen"));
}

cÄnderung* cBerechnung::neueÄnderung(const QString& M, short n)
{
    return neuesElement(Änderungen_, M, n, QStringLiteral("Änderungsraten"));
}

cZuordnung* cBerechnung::neueZuordnung(const QString& M, short n)
{
    return neuesElement(Zuordnungen_, M, n, QStringLiteral("Zuordnungen"));
}

// ---- One line ------------------------------------------------------------------------------------

void cBerechnung::ModellZeileAuswerten(const QString& L, short n, const QString& M)
{
    // Empty lines and lines starting with an apostrophe are skipped without a trace.
    if (L.isEmpty() || L.startsWith(QLatin1Char('\'')))
        return;

    static const QString einbinden = QStringLiteral("Einbinden ");
    // The prefix is case-sensitive and must be followed by exactly one blank. A second link from
    // the same sub-model to the same target adds no pair and sets DoppelterLink_.
    // TeilModellAnhängen is still called, and it ignores known names.
    if (L.startsWith(einbinden)) {
        const QString ziel = Plattform::ohneRandBlanks(L.mid(einbinden.size()));
        const QString paar = schlüssel(M, ziel);
        if (ModellPaarIndex_.contains(paar)) {
            FehlerEintragen(QStringLiteral("Teilmodell"), M,
                            QStringLiteral("enthält mehrere Links auf Teilmodell `") + ziel + QStringLiteral("´"), 0,
                            0);
            DoppelterLink_ = -1;
        } else {
            if (ModellPaarVon_.size() >= static_cast<std::size_t>(MaxAnzahl)) {
                FehlerEintragen(QStringLiteral("Modell"), M,
                                QStringLiteral("enthält mehr als 32767 Links auf Teilmodelle"), 0, 0);
                throw Ladefehler{};
            }
            ModellPaarIndex_.insert(paar, static_cast<int>(ModellPaarVon_.size()));
            ModellPaarVon_.push_back(M);
            ModellPaarNach_.push_back(ziel);
        }
        TeilModellAnhängen(ziel);
        return;
    }

    Applikation::Modellfelder f;
    // A line that cannot be split into fields is kept as written, with no record.
    if (!f.zerlegen(L, true)) {
        BehalteneZeilen_.push_back(Rohzeile{M, L});
        return;
    }
    const QString wort = Plattform::LCase(f.text(1));
    const Zeilenart art = artAusWort(wort);
    if (art == Zeilenart::Unbekannt) {
        // Kept for the writer, which puts it back into its chapter.
        BehalteneZeilen_.push_back(Rohzeile{M, L});
        FehlerEintragen(QStringLiteral("Anweisung"), wort, QStringLiteral("wurde nicht erkannt"), 0, 0);
        return;
    }

    // The element this line makes, and whether the line must be kept as written because the
    // element could not take all of it.
    const std::size_t größen = Größen_.size(), änderungen = Änderungen_.size(), zuordnungen = Zuordnungen_.size();
    bool behalten = false;
    // A vector field that is neither "Vektor" nor "Skalar" (case-sensitive) is recorded, and the
    // line is kept as written.
    const auto vektorFehlt = [&](const QString& art, short nummer) {
        FehlerEintragen(art, f.text(2), TextVektorSkalar, 1, nummer);
        behalten = true;
    };
    try {
        switch (art) {
        case Zeilenart::Nullpunkt:
            setNullX(M, zahl(f.text(2)));
            setNullY(M, zahl(f.text(3)));
            break;
        case Zeilenart::Zustand:
        case Zeilenart::Parameter: {
            const bool zustand = art == Zeilenart::Zustand;
            cGröße* g = neueGröße(M, n);
            // Counted after the append, so this is the new quantity's own 1-based number.
            const short nummer = AnzahlGrößen();
            g->Typ = zustand ? cGröße::Zustand : cGröße::Parameter;
            g->Name = Plattform::ProperCase(f.text(2));
            g->Formelzeichen = f.text(3);
            g->Einheit = aufbereitet(f.text(4));
            g->SIFaktor = zahl(f.text(5));
            // SIFaktor must already be read, since the start value is divided by it.
            g->StartX = g->X = geteilt(f.text(7), g->SIFaktor);
            const QString& vektor = f.text(6);
            if (vektor == QLatin1String("Vektor")) {
                g->Vektoriell = cGröße::Vektor;
            } else if (vektor == QLatin1String("Skalar")) {
                g->Vektoriell = cGröße::Skalar;
            } else {
                vektorFehlt(zustand ? QStringLiteral("Zustandsgröße") : QStringLiteral("Parameter"), nummer);
            }
            // The Y and Z start values are read only for vectors; other quantities keep their
            // defaults.
            if (vektor == QLatin1String("Vektor")) {
                g->StartY = g->Y = geteilt(f.text(8), g->SIFaktor);
                g->StartZ = g->z = geteilt(f.text(9), g->SIFaktor);
            }
            zahlWennGegeben(f.text(10), g->SymbolX);
            zahlWennGegeben(f.text(11), g->SymbolY);
            if (zustand)
                g->NurPositiv = Plattform::LCase(f.text(12)) == QLatin1String("positiv") ? -1 : 0;
            break;
        }
        case Zeilenart::Verzweigung: {
            cGröße* g = neueGröße(M, n);
            const short nummer = AnzahlGrößen();
            g->Typ = cGröße::Verzweigung;
            g->Name = Plattform::ProperCase(f.text(2));
            g->Formelzeichen = f.text(3);
            g->Einheit = aufbereitet(f.text(4));
            g->SIFaktor = zahl(f.text(5));
            const QString& vektor = f.text(6);
            if (vektor == QLatin1String("Vektor"))
                g->Vektoriell = cGröße::Vektor;
            else if (vektor == QLatin1String("Skalar"))
                g->Vektoriell = cGröße::Skalar;
            else
                vektorFehlt(QStringLiteral("Verzweigung"), nummer);
            g->ArgumentName1 = f.text(7);
            g->Vergleich = mBerechnung::VergleichsCode(f.text(8));
            g->ArgumentName2 = f.text(9);
            g->VerweisName1 = f.text(10);
            g->VerweisName2 = f.text(11);
            zahlWennGegeben(f.text(12), g->SymbolX);
            zahlWennGegeben(f.text(13), g->SymbolY);
            break;
        }
        case Zeilenart::Zwischengröße: {
            cGröße* g = neueGröße(M, n);
            const short nummer = AnzahlGrößen();
            g->Typ = cGröße::Zwischengröße;
            g->Name = Plattform::ProperCase(f.text(2));
            g->Formelzeichen = f.text(3);
            const QString& variante = f.text(4);
            // Only these two spellings count. Any other variant becomes VarianteFormel, with
            // neither formula nor table text set.
            const bool formel = variante == QLatin1String("Formel") || variante == QLatin1String("formel");
            const bool tabelle = variante == QLatin1String("Tabelle") || variante == QLatin1String("tabelle");
            g->ZwischengrößenVariante = tabelle ? cGröße::VarianteTabelle : cGröße::VarianteFormel;
            if (formel)
                g->Formel = aufbereitet(f.text(5));
            if (tabelle)
                g->TabellenGröße = aufbereitet(f.text(5));
            if (formel || tabelle) {
                // File and chapter names are taken as written: blanks around a hyphen would
                // name another file.
                g->setTabellenDateiName(f.text(6));
                g->setTabellenKapitel(f.text(7));
            }
            g->setPfad(Pfad_);
            g->Einheit = aufbereitet(f.text(8));
            g->SIFaktor = zahl(f.text(9));
            const QString& vektor = f.text(10);
            if (vektor == QLatin1String("Vektor")) {
                g->Vektoriell = cGröße::Vektor;
            } else if (vektor == QLatin1String("Skalar")) {
                g->Vektoriell = cGröße::Skalar;
            } else {
                g->Vektoriell = cGröße::Unbekannt;
                vektorFehlt(QStringLiteral("Zwischengröße"), nummer);
            }
            zahlWennGegeben(f.text(11), g->SymbolX);
            zahlWennGegeben(f.text(12), g->SymbolY);
            break;
        }
        case Zeilenart::Referenz: {
            cGröße* g = neueGröße(M, n);
            g->Typ = cGröße::Zwischengröße;
            g->ZwischengrößenVariante = cGröße::VarianteReferenz;
            // The kind stays unknown until ReferenzAuflösen copies the target's flag. The name is
            // taken as written, not in proper case.
            g->Vektoriell = cGröße::Unbekannt;
            g->setPfad(Pfad_);
            g->Name = f.text(2);
            g->Formelzeichen = f.text(3);
            g->ReferenzModell = f.text(4);
            g->ReferenzGrößeName = f.text(5);
            zahlWennGegeben(f.text(6), g->SymbolX);
            zahlWennGegeben(f.text(7), g->SymbolY);
            break;
        }
        case Zeilenart::Änderung: {
            cÄnderung* e = neueÄnderung(M, n);
            // Ratenzeilen_ and Zuordnungszeilen_ grow in step with their element lists, so gelesen
            // can return a line by element number.
            Ratenzeilen_.push_back(L);
            e->Name = f.text(2);
            e->Formelzeichen = f.text(3);
            e->ZustandsName = f.text(4);
            e->Rate = aufbereitet(f.text(5));
            zahlWennGegeben(f.text(6), e->SymbolX);
            zahlWennGegeben(f.text(7), e->SymbolY);
            break;
        }
        case Zeilenart::Zuordnung: {
            cZuordnung* z = neueZuordnung(M, n);
            Zuordnungszeilen_.push_back(L);
            z->GrößenNameStart = f.text(2);
            z->GrößenNameZiel = f.text(3);
            // An empty field places the midpoint at 0.5.
            z->RelMitteX = f.text(4).isEmpty() ? 0.5 : zahl(f.text(4));
            z->RelMitteY = f.text(5).isEmpty() ? 0.5 : zahl(f.text(5));
            break;
        }
        case Zeilenart::Unbekannt:
            break;
        }
    } catch (const Syntaxfehler&) {
        FehlerEintragen(QStringLiteral("Modell "), M,
                        QStringLiteral(" enthält einen Syntaxfehler  in Zeile `") + QString::number(n)
                            + QStringLiteral("´"),
                        0, 0);
        // A syntax error after an element was appended leaves that element partly filled; it is
        // marked below. An error in a Nullpunkt line keeps only the raw line.
        behalten = true;
    }
    if (!behalten)
        return;
    // The element keeps what was read; the writer writes the user's line in its place until
    // the element is changed.
    Rohzeile roh{M, L};
    // At most one list can have grown from this line, so the first growth found names the element.
    if (Größen_.size() > größen) {
        Größen_.back()->Unvollständig = true;
        roh.Elementart = 1;
    } else if (Änderungen_.size() > änderungen) {
        Änderungen_.back()->Unvollständig = true;
        roh.Elementart = 2;
    } else if (Zuordnungen_.size() > zuordnungen) {
        Zuordnungen_.back()->Unvollständig = true;
        roh.Elementart = 3;
    }
    if (roh.Elementart != 0) {
        roh.Elementnummer = static_cast<short>(roh.Elementart == 1 ? Größen_.size()
                                               : roh.Elementart == 2 ? Änderungen_.size()
                                                                     : Zuordnungen_.size());
        // Abbild holds the line the element would write at this moment, so the kept line can be
        // compared against it later.
        roh.Abbild = ElementZeile(roh.Elementart, roh.Elementnummer);
    }
    BehalteneZeilen_.push_back(std::move(roh));
}

// ---- Ties between elements -----------------------------------------------------------------------

QSet<QString> cBerechnung::ÄnderungenAuflösen()
{
    // Per sub-model and text, the last quantity with that name and the last with that symbol.
    QHash<QString, int> nachName;
    // Per key, the last quantity with that name or that symbol wins.
    QHash<QString, int> nachZeichen;
    for (int d = 1; d <= AnzahlGrößen(); ++d) {
        const cGröße& g = *Größen_[static_cast<std::size_t>(d - 1)];
        nachName.insert(schlüssel(g.TeilModellName, g.Name), d);
        nachZeichen.insert(schlüssel(g.TeilModellName, g.Formelzeichen), d);
    }
    const int anzahl = AnzahlÄnderungen();
    std::vector<bool> wartet(static_cast<std::size_t>(anzahl), false);
    for (int j = 1; j <= anzahl && j <= AnzahlÄnderungen(); ++j) {
        cÄnderung& e = *Änderungen_[static_cast<std::size_t>(j - 1)];
        // A rate without a state name is marked as waiting.
        if (e.ZustandsName.isEmpty())
            wartet[static_cast<std::size_t>(j - 1)] = true;
        const QString k = schlüssel(e.TeilModellName, e.ZustandsName);
        // The state text is looked up as both name and symbol; the higher number wins.
        const int d = std::max(nachName.value(k, 0), nachZeichen.value(k, 0));
        if (d > 0) {
            e.Zustandsnummer = static_cast<short>(d);
            // A target that is not a state is recorded, but the rate keeps the number.
            if (Größen_[static_cast<std::size_t>(d - 1)]->Typ != cGröße::Zustand)
                FehlerEintragen(QStringLiteral("Größe"), e.ZustandsName,
                                QStringLiteral("kann nicht durch eine Änderungsrate referenziert werden"), 0, 0);
        } else {
            wartet[static_cast<std::size_t>(j - 1)] = true;
        }
    }
    // The names and symbols of waiting rates, keyed by sub-model, for ZuordnungenAuflösen.
    QSet<QString> wartende;
    const auto wartetNr = [&](short nummer) {
        return nummer <= anzahl && wartet[static_cast<std::size_t>(nummer - 1)];
    };
    for (int j = 1; j <= anzahl && j <= AnzahlÄnderungen(); ++j)
        if (wartetNr(static_cast<short>(j))) {
            const cÄnderung& r = *Änderungen_[static_cast<std::size_t>(j - 1)];
            wartende.insert(schlüssel(r.TeilModellName, r.Name));
            wartende.insert(schlüssel(r.TeilModellName, r.Formelzeichen));
        }
    // The waiting rates are handed to Wartezeilen with the kept lines, element kind 2, and gelesen
    // as the source of their lines.
    Applikation::Wartezeilen::zurückstellen(Änderungen_, 2, BehalteneZeilen_, wartetNr, [this](short nummer) {
        return gelesen(2, nummer);
    });
    return wartende;
}

// Returns the line as read from the file while it is still held. Once Freigeben has emptied the
// lists at the end of a load, it returns the line rebuilt by ElementZeile.
cBerechnung::Rohzeile cBerechnung::gelesen(short art, short nummer) const
{
    const std::vector<QString>& zeilen = art == 2 ? Ratenzeilen_ : Zuordnungszeilen_;
    const auto i = static_cast<std::size_t>(nummer - 1);
    const QString modell = art == 2 ? (änderungNr(nummer) ? änderungNr(nummer)->TeilModellName.text() : QString())
                                    : (zuordnungNr(nummer) ? zuordnungNr(nummer)->TeilModellName : QString());
    if (nummer >= 1 && i < zeilen.size())
        return Rohzeile{modell, zeilen[i]};
    return Rohzeile{modell, ElementZeile(art, nummer)};
}

void cBerechnung::ZuordnungenAuflösen(const QSet<QString>& wartendeRaten)
{
    QHash<QString, int> startNachText;
    // Per sub-model and text, the quantities (in order, each once) that bear the text as name,
    // symbol, argument or result.
    QHash<QString, std::vector<int>> zielGrößen;
    for (int d = 1; d <= AnzahlGrößen(); ++d) {
        const cGröße& g = *Größen_[static_cast<std::size_t>(d - 1)];
        // Start texts: each quantity's name, then its symbol. Across quantities, the last one
        // wins.
        startNachText.insert(schlüssel(g.TeilModellName, g.Name), d);
        startNachText.insert(schlüssel(g.TeilModellName, g.Formelzeichen), d);
        const QString* texte[] = {&g.VerweisName2, &g.VerweisName1, &g.ArgumentName2, &g.ArgumentName1,
                                  &g.Formelzeichen, &g.Name};
        // A quantity is listed once per key, even when, for example, its name and symbol are both
        // "v".
        for (std::size_t a = 0; a < std::size(texte); ++a) {
            bool schonDa = false;
            for (std::size_t b = 0; b < a; ++b)
                schonDa = schonDa || *texte[b] == *texte[a];
            if (!schonDa)
                zielGrößen[schlüssel(g.TeilModellName, *texte[a])].push_back(d);
        }
    }
    QHash<QString, int> zielÄnderungen;
    for (int e = 1; e <= AnzahlÄnderungen(); ++e) {
        const cÄnderung& r = *Änderungen_[static_cast<std::size_t>(e - 1)];
        zielÄnderungen.insert(schlüssel(r.TeilModellName, r.Formelzeichen), e);
        zielÄnderungen.insert(schlüssel(r.TeilModellName, r.Name), e);
    }
    const int anzahl = AnzahlZuordnungen();
    std::vector<bool> wartet(static_cast<std::size_t>(anzahl), false);
    // The loop rechecks AnzahlZuordnungen() on each pass, because LöscheZuordnung is called inside
    // it.
    for (int j = 1; j <= anzahl && j <= AnzahlZuordnungen(); ++j) {
        cZuordnung& z = *Zuordnungen_[static_cast<std::size_t>(j - 1)];
        const int start = startNachText.value(schlüssel(z.TeilModellName, z.GrößenNameStart), 0);
        if (start > 0)
            z.GrößenNummerStart = static_cast<short>(start);
        bool zielGefunden = false;
        const QString k = schlüssel(z.TeilModellName, z.GrößenNameZiel);
        const auto liste = zielGrößen.constFind(k);
        if (liste != zielGrößen.cend()) {
            // Every matching parameter is recorded. The loop leaves the last quantity in the list
            // as target, and a rate with the same text then overrides it.
            for (const int d : *liste) {
                if (Größen_[static_cast<std::size_t>(d - 1)]->Typ == cGröße::Parameter)
                    FehlerEintragen(QStringLiteral("Parameter"), z.GrößenNameZiel,
                                    QStringLiteral("kann nicht Ziel einer Zuordnung sein"), 1, static_cast<short>(d));
                z.GrößenNummerZiel = static_cast<short>(d);
                z.GrößenArtZiel = 1;
                zielGefunden = true;
            }
        }
        if (const int e = zielÄnderungen.value(k, 0); e > 0) {
            z.GrößenNummerZiel = static_cast<short>(e);
            z.GrößenArtZiel = 2;
            zielGefunden = true;
        }
        // An unfound target that names a waiting rate makes the mapping wait. Otherwise a missing
        // start or target deletes the mapping and flags a correction.
        if (!zielGefunden && wartendeRaten.contains(k)) {
            wartet[static_cast<std::size_t>(j - 1)] = true;
        } else if (start == 0 || !zielGefunden) {
            LöscheZuordnung(static_cast<short>(j));
            KorrekturNötig_ = -1;
        }
    }
    Applikation::Wartezeilen::zurückstellen(
        Zuordnungen_, 3, BehalteneZeilen_,
        [&](short nummer) { return nummer <= anzahl && wartet[static_cast<std::size_t>(nummer - 1)]; },
        [this](short nummer) { return gelesen(3, nummer); });
}

void cBerechnung::EindeutigkeitPrüfen()
{
    // The pairs of equal names (or symbols) in one sub-model, gathered per group: a group of
    // g elements stands for g (g - 1) / 2 pairs, its first pair being its first two members.
    const int n = AnzahlGrößen();
    // Positions 0..n-1 are quantities; positions from n on are rates.
    const int gesamt = n + AnzahlÄnderungen();
    const auto nameBei = [&](int p) -> QString {
        return p < n ? Größen_[static_cast<std::size_t>(p)]->Name
                     : Änderungen_[static_cast<std::size_t>(p - n)]->Name.text();
    };
    const auto zeichenBei = [&](int p) -> QString {
        return p < n ? Größen_[static_cast<std::size_t>(p)]->Formelzeichen
                     : Änderungen_[static_cast<std::size_t>(p - n)]->Formelzeichen.text();
    };
    const auto modellBei = [&](int p) -> QString {
        return p < n ? Größen_[static_cast<std::size_t>(p)]->TeilModellName
                     : Änderungen_[static_cast<std::size_t>(p - n)]->TeilModellName.text();
    };
    QHash<QString, std::vector<int>> namen;
    QHash<QString, std::vector<int>> zeichen;
    for (int p = 0; p < gesamt; ++p) {
        namen[schlüssel(modellBei(p), nameBei(p))].push_back(p);
        zeichen[schlüssel(modellBei(p), zeichenBei(p))].push_back(p);
    }
    struct Gruppe {
        int p;
        int q;
        int art;
        const std::vector<int>* glieder;
    };
    std::vector<Gruppe> gruppen;
    for (auto it = namen.cbegin(); it != namen.cend(); ++it)
        if (it->size() >= 2)
            gruppen.push_back(Gruppe{(*it)[0], (*it)[1], 0, &*it});
    for (auto it = zeichen.cbegin(); it != zeichen.cend(); ++it)
        if (it->size() >= 2)
            gruppen.push_back(Gruppe{(*it)[0], (*it)[1], 1, &*it});
    // The groups are sorted by their first two positions and then their kind, so the records come
    // in a fixed order whatever the hash order.
    std::sort(gruppen.begin(), gruppen.end(), [](const Gruppe& a, const Gruppe& b) {
        return std::tie(a.p, a.q, a.art) < std::tie(b.p, b.q, b.art);
    });
    for (const Gruppe& gr : gruppen) {
        for (const int p : *gr.glieder) {
            if (p < n)
                Größen_[static_cast<std::size_t>(p)]->Mehrdeutig = -1;
            else
                Änderungen_[static_cast<std::size_t>(p - n)]->Mehrdeutig = true;
        }
        // For example, three equal names give one record counting 3 pairs. Elements equal in both
        // name and symbol give two records.
        const long long g = static_cast<long long>(gr.glieder->size());
        FehlerEintragenMehrfach(QStringLiteral("Bezeichnung"), gr.art == 0 ? nameBei(gr.p) : zeichenBei(gr.p),
                                QStringLiteral("ist nicht eindeutig"), g * (g - 1) / 2);
    }
}

// ---- Model tree ----------------------------------------------------------------------------------

void cBerechnung::ModellBaumAufbauen()
{
    struct Ast {
        QString name;
        short tiefe;
    };
    // The tree is held as a preorder list of names with depths, starting with the main model at
    // depth 1.
    std::vector<Ast> baum{{HauptModellName_, 1}};
    std::vector<Ast> neu;
    // For each link pair, in file order, a new list is built. The target is inserted at depth + 1
    // directly after every occurrence of the source. For example, from (H,1), (A,2), (B,3), the
    // pair H→C gives (H,1), (C,2), (A,2), (B,3). A sub-model linked from two places appears twice,
    // possibly at different depths.
    for (std::size_t k = 0; k < ModellPaarVon_.size(); ++k) {
        const QString& quelle = ModellPaarVon_[k];
        const QString& ziel = ModellPaarNach_[k];
        // Positions 1..m are looked at; an entry inserted after position i is the one looked
        // at next, so a sub-model that links itself stands under itself until position m.
        const std::size_t m = baum.size();
        neu.clear();
        neu.reserve(m + 1);
        std::size_t nächster = 0;
        bool eingefügt = false;
        Ast wartend{};
        while (true) {
            Ast a;
            if (eingefügt) {
                a = wartend;
                eingefügt = false;
            } else if (nächster < baum.size()) {
                a = baum[nächster++];
            } else {
                break;
            }
            if (neu.size() >= static_cast<std::size_t>(MaxAnzahl)) {
                FehlerEintragen(QStringLiteral("Modell"), HauptModellName_,
                                QStringLiteral("hat mehr als 32767 Einträge im Modellbaum"), 0, 0);
                throw Ladefehler{};
            }
            neu.push_back(a);
            if (neu.size() <= m && a.name == quelle) {
                wartend = Ast{ziel, static_cast<short>(a.tiefe + 1)};
                eingefügt = true;
            }
        }
        baum.swap(neu);
    }
    ModellBaumName_.clear();
    ModellBaumTiefe_.clear();
    ModellBaumName_.reserve(baum.size());
    ModellBaumTiefe_.reserve(baum.size());
    // The tree is copied into the two parallel lists that FormelnEinlesen reads as levels.
    for (const Ast& a : baum) {
        ModellBaumName_.push_back(a.name);
        ModellBaumTiefe_.push_back(a.tiefe);
    }
}

} // namespace Quindel
